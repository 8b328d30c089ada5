// Map bundles as the game meets them: packed by the tool, found in the data folder, loaded by
// their own names, and refused without harm when damaged or hostile.

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "../../engine/storage/TempFolder.h"
#include "bundle/BundlePacker.h"
#include "data/bundles/GameCanvasInitializer.h"
#include "data/bundles/LoadAssets.h"
#include "data/bundles/ParsedAssets.h"
#include "data/bundles/PrefabLoader.h"
#include "data/maps/DataManager.h"
#include "data/tables/ItemInfo.h"
#include "engine/assets/Assets.h"
#include "engine/assets/BundleCache.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

using namespace data;
using testing_support::TempFolder;

namespace {

// The braces take the price, which becomes the second number of PriceInCoins, the one FirstPrice()
// reads.
constexpr char kItems[] = "<ItemInfoList><ItemInfos ItemFoodType='Food_0' PriceInCoins='0, {}'/></ItemInfoList>";

// Works with two sets of the same files: "source" is what gets packed, "assets" is what the game
// ships. Their prices differ, so a loaded price or name tells where it came from: 111 from the
// bundle of map 1, 10 from the shipped map 1, 20 from the shipped map 2.
class MapBundlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::SetQuiet(true);
        engine::Assets::SetRoot(folder / "assets");
        engine::App::SetDataFolder(folder / "data");
        WriteMap(folder / "source", 1, 111);
        WriteMap(folder / "assets", 1, 10);
        WriteMap(folder / "assets", 2, 20);
    }
    void TearDown() override {
        engine::Engine::Reset();
        // The bundle cache and the assets are emptied on their own, after the engine, so that the
        // next test does not meet bundles loaded here.
        engine::BundleCache::UnloadAll();
        engine::Assets::Clear();
    }

    // Writes one table, one prefab and one canvas for a map, all marked with the price: map 1 at
    // 111 gives Grill111 and Canvas111 under Map01.
    void WriteMap(const std::string& root, int map, int price) {
        const std::string name = fmt::format("Map{:02}", map);
        std::filesystem::create_directories(root);
        Write(root, "Data/" + name + "/ItemInfoList.xml", fmt::format(kItems, price));
        Write(root, "Prefabs/" + name + "/Grill.xml", fmt::format("<Object name='Grill{}'/>", price));
        Write(root, "GameCanvas/" + name + ".xml", fmt::format("<Object name='Canvas{}'/>", price));
    }
    static void Write(const std::string& root, const std::string& path, const std::string& bytes) {
        const auto file = std::filesystem::path(root) / path;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is written out and closed when the statement ends
        // and can be packed straight away.
        std::ofstream(file) << bytes;
    }

    // Starts a loader in a scene and lets its loading routines run.
    LoadAssets& StartLoader() {
        // Bundles have to be in the data folder before this call, since the loader searches for
        // them as it starts.
        scene = std::make_unique<engine::Scene>("Test");
        scene->Activate();
        auto& loader = scene->Root().AddChild("Loader").Add<LoadAssets>();
        for (int frame = 0; frame < 3; ++frame) engine::Engine::Frame(1.0 / 60);
        return loader;
    }

    static int FirstPrice(const std::shared_ptr<const ItemInfoList>& items) {
        // -1 stands for a table that was not found, so a missing table shows up as a wrong price
        // and not as a crash.
        return items ? items->ItemInfos.at(0).PriceInCoins.at(1) : -1;
    }

    TempFolder folder{"map-bundles"};
    std::unique_ptr<engine::Scene> scene;
};

TEST_F(MapBundlesTest, PackedMapOverridesItsOwnMapOnly) {
    const auto names = tools::BundlePacker::PackMap(folder / "source", 1, folder / "data/AssetBundles/1.3");
    EXPECT_EQ(names, (std::vector<std::string>{"map01_data", "map01_prefabs", "map01_canvas"}));
    // A renamed file keeps its bundle's own name.
    std::filesystem::rename(folder / "data/AssetBundles/1.3/map01_canvas", folder / "data/AssetBundles/1.3/mapcanvas");
    auto& loader = StartLoader();
    EXPECT_EQ(loader.AssetBundleDic().size(), 3u);
    EXPECT_TRUE(loader.FindBundle("map01_canvas"));

    EXPECT_EQ(FirstPrice(DataManager::LoadData<ItemInfoList>(1, "ItemInfoList")), 111);
    // The last argument turns bundles off, and the shipped price comes back although the bundle is
    // loaded.
    EXPECT_EQ(FirstPrice(DataManager::LoadData<ItemInfoList>(1, "ItemInfoList", false)), 10);
    // Map 2 has no bundle, so its files come from the assets even with bundles allowed.
    EXPECT_EQ(FirstPrice(DataManager::LoadData<ItemInfoList>(2, "ItemInfoList")), 20);
    EXPECT_EQ(PrefabLoader::LoadPrefab(1, "Grill", false)->Name(), "Grill111");
    EXPECT_EQ(PrefabLoader::LoadPrefab(2, "Grill", false)->Name(), "Grill20");
    EXPECT_EQ(GameCanvasInitializer::LoadCanvas("Map01")->Name(), "Canvas111");
    EXPECT_EQ(GameCanvasInitializer::LoadCanvas(2)->Name(), "Canvas20");
    // Found neither in the bundle nor in the assets: the answer is null.
    EXPECT_EQ(PrefabLoader::LoadPrefab(1, "Missing", false), nullptr);
}

TEST_F(MapBundlesTest, OnlyVersionedMapFilesBelowTheDataFolderAreFound) {
    // The data folder's own path holds "meta"; only the part below it is tested.
    engine::App::SetDataFolder(folder / "metadata");
    const std::string bundles = folder / "metadata/AssetBundles/1.3";
    tools::BundlePacker::PackMap(folder / "source", 1, bundles);
    // A good bundle under a good name, left out for its ".meta" ending alone.
    std::filesystem::copy_file(bundles + "/map01_prefabs", bundles + "/map02_prefabs.meta");
    std::filesystem::create_directories(folder / "metadata/AssetBundles/1.2");
    // The same file as the one below 1.3, left out for the version folder it lies in.
    std::filesystem::copy_file(bundles + "/map01_data", folder / "metadata/AssetBundles/1.2/map01_data");
    // Folders below the version are searched to any depth used here: this bundle lies two levels
    // down and is found.
    std::filesystem::create_directories(bundles + "/map03/deep");
    tools::BundlePacker::Pack(folder / "source/Data", bundles + "/map03/deep/map03_data");

    // The scene is not activated and no frame runs, so the list holds what the direct call to
    // ProcessDirectory finds.
    scene = std::make_unique<engine::Scene>("Test");
    LoadAssets& loader = scene->Root().AddChild("Loader").Add<LoadAssets>();
    loader.ProcessDirectory(engine::App::DataFolder());
    std::vector<std::string> found;
    for (const auto& path : loader.NeedToLoadAssets())
        found.push_back(std::filesystem::relative(path, engine::App::DataFolder()).generic_string());
    // The order counts too: the paths are expected sorted by name.
    EXPECT_EQ(found,
              (std::vector<std::string>{"AssetBundles/1.3/map01_canvas", "AssetBundles/1.3/map01_data",
                                        "AssetBundles/1.3/map01_prefabs", "AssetBundles/1.3/map03/deep/map03_data"}));
}

TEST_F(MapBundlesTest, DamagedAndHostileBundlesAreRefusedWithALog) {
    const std::string bundles = folder / "data/AssetBundles/1.3";
    tools::BundlePacker::PackMap(folder / "source", 1, bundles);
    // Truncated: half a zip.
    const std::string whole = TempFolder::ReadAll(bundles + "/map01_prefabs");
    // A zip keeps its directory of entries at the end, so losing the second half leaves nothing to
    // find the entries by.
    std::ofstream(bundles + "/map01_prefabs", std::ios::binary) << whole.substr(0, whole.size() / 2);
    // Mistyped: a data bundle whose item table is a slot table, and one whose name is no name.
    Write(folder / "bad", "Data/Map02/ItemInfoList.xml", "<SlotInfoList/>");
    // The archive itself is sound and can be loaded. The wrong root element shows only when the
    // table is asked for as an ItemInfoList, which gives null.
    tools::BundlePacker::Pack(folder / "bad", bundles + "/map02_data");
    // Hostile: a path that climbs out of the bundle.
    {
        zip_t* archive = zip_open((bundles + "/map04_data").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        // libzip neither copies nor frees this buffer, as the final 0 of zip_source_buffer says,
        // and reads it when zip_close writes the archive. The string must live until then.
        const std::string bytes = "<ItemInfoList/>";
        zip_file_add(archive, "../../ItemInfoList.xml", zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_close(archive);
    }
    engine::Log::ResetCounts();
    auto& loader = StartLoader();
    // A refused bundle does not hold up the others in its folder.
    EXPECT_TRUE(loader.FindBundle("map01_data"));
    EXPECT_FALSE(loader.FindBundle("map01_prefabs"));
    EXPECT_FALSE(loader.FindBundle("map04_data"));
    // With the bundle refused the shipped prefab takes its place: Grill10 and not Grill111.
    EXPECT_EQ(PrefabLoader::LoadPrefab(1, "Grill", false)->Name(), "Grill10");
    EXPECT_EQ(ParsedAssets::FromBundle<ItemInfoList>(loader.FindBundle("map02_data"), "ItemInfoList"), nullptr);
    EXPECT_GE(engine::Log::ErrorCount(), 1);
    // The damage is logged as the game's own error and must not reach the engine's error count.
    EXPECT_EQ(engine::Log::EngineErrorCount(), 0);
}

// The first run of digits counts, so "a12b34" gives 12. Text without digits gives -1, and so does
// a number too large for an int, such as 99999999999 against a limit of 2147483647.
TEST(GameCanvasInitializerTest, MapTextGivesItsFirstNumber) {
    EXPECT_EQ(GameCanvasInitializer::ConvertStringMapIDToInt("Map03"), 3);
    EXPECT_EQ(GameCanvasInitializer::ConvertStringMapIDToInt("a12b34"), 12);
    EXPECT_EQ(GameCanvasInitializer::ConvertStringMapIDToInt("Map"), -1);
    EXPECT_EQ(GameCanvasInitializer::ConvertStringMapIDToInt("Map99999999999"), -1);
}

}  // namespace

// The map window's sums and files: the download's percent, campaign prices, bundles written whole
// under a name the loader ignores, and a download that loads the bundles once, when all are there.

#include <gtest/gtest.h>

#include <filesystem>

#include "../../engine/storage/TempFolder.h"
#include "data/bundles/LoadAssets.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "local/LocalFileStorage.h"
#include "services/ServiceAnswers.h"
#include "world/map/MapInfoSetter.h"

using testing_support::TempFolder;
using world::MapInfoSetter;

namespace {

namespace fs = std::filesystem;

// The map window is tested against a folder that plays the cloud and another that holds the game's
// data, both inside one temporary folder. A download copies bundles from the first to the second
// over several frames, after which the loader registers them and raises an event that the fixture
// counts. A test therefore puts files in place, shows a map, presses on and runs frames before it
// looks at the files, the button and the count. The sums for percent and price are checked
// directly, without a download.
class MapInfoSetterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::SetQuiet(true);
        services::ServiceAnswers::Install();
        services::FileStorageService::Set(std::make_unique<local::LocalFileStorage>(folder / "cloud"));
        engine::App::SetDataFolder(folder / "data");
        fs::create_directories(folder / "data");
        scene.Activate();
        scene.Root().AddChild("Loader").Add<data::LoadAssets>();
        engine::Object& popup = scene.Root().AddChild("MapInfoPopup");
        engine::Object& buy =
            popup.AddChild("BuyPopup").AddChild("LevelWindow").AddChild("MapInfoContainer").AddChild("BuyButton");
        button = &buy.Add<engine::Button>();
        window = &popup.Add<MapInfoSetter>();
        // The event is static and outlives the test, while the callback holds this fixture. The
        // handle is kept so that TearDown can take the callback off again.
        loads = data::LoadAssets::DownloadedAssetsLoaded.Add([this] { ++loadCount; });
        Frames(1);
    }
    void TearDown() override {
        data::LoadAssets::DownloadedAssetsLoaded.Remove(loads);
        engine::Engine::Reset();
        services::FileStorageService::Set(nullptr);
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Frame(1.0 / 60);
    }
    // The map has to be set before the paths, which are worked out for the map the window shows.
    void ShowMap(const char* mapID) {
        window->SetMapID(mapID);
        window->SetDownloadAndSavePaths();
    }
    std::string Saved(const std::string& name) const { return folder / ("data/AssetBundles/1.3/" + name); }

    TempFolder folder{"map-window"};
    engine::Scene scene{"Test"};
    engine::Button* button = nullptr;
    MapInfoSetter* window = nullptr;
    int loads = 0;
    int loadCount = 0;
};

TEST_F(MapInfoSetterTest, PercentIsZeroBelowAHundredBytesAndNeverAboveAHundred) {
    struct Case {
        int64_t streamed, total, percent;
    };
    // Totals of 0 and -3 must not be divided by, and 98 of 99 is still 0 because the total is
    // below 100. From there on it is a plain share: 4,500,000 of 6,000,000 gives 75. 250 of 200
    // would be 125 and is held at 100.
    for (const Case& c : {Case{50, 0, 0}, Case{50, -3, 0}, Case{1, 1, 0}, Case{98, 99, 0}, Case{100, 100, 100},
                          Case{4'500'000, 6'000'000, 75}, Case{250, 200, 100}}) {
        EXPECT_EQ(MapInfoSetter::ProgressPercent(c.streamed, c.total), c.percent) << c.streamed << "/" << c.total;
        if (c.total < 100) {
            EXPECT_EQ(MapInfoSetter::DownloadProgress(c.streamed, c.total), 0);
        }
    }
}

TEST_F(MapInfoSetterTest, ACampaignCutsThePriceButNeverBelowNothing) {
    struct Case {
        float ratio;
        int coins, diamonds;
    };
    // A ratio of 0.25 leaves 1000 * 0.75 = 750 coins, and 10 * 0.75 = 7.5 diamonds, which becomes
    // 8. A ratio of 1.5 would give -500 coins and is held at 0.
    for (const Case& c : {Case{0.25f, 750, 8}, Case{1.0f, 0, 0}, Case{1.5f, 0, 0}}) {
        window->SetMapCampaign(true, data::CurrencyReward(data::MoneyType::Coin, 1000, false, false),
                               data::CurrencyReward(data::MoneyType::Diamond, 10, false, false), c.ratio,
                               engine::Date());
        EXPECT_EQ(window->CoinCost(), c.coins) << c.ratio;
        EXPECT_EQ(window->DiamondCost(), c.diamonds) << c.ratio;
    }
    // The last case left the cost at 0, so a return to the full 1000 would show here.
    window->SetMapCampaign(false);
    EXPECT_EQ(window->CoinCost(), 0) << "an ended campaign leaves the costs as they are";
}

TEST_F(MapInfoSetterTest, ABundleIsWrittenWholeAndNeverReplaced) {
    ASSERT_TRUE(window->Save("first", Saved("map02_data")));
    // Saving over a bundle that exists reports success but writes nothing, so the first content
    // stays.
    ASSERT_TRUE(window->Save("second", Saved("map02_data")));
    EXPECT_EQ(TempFolder::ReadAll(Saved("map02_data")), "first");
    // A bundle half arrived stays under its temporary name, which the loader passes by.
    folder.Write("data/AssetBundles/1.3/.map02_canvas.download", "half");
    EXPECT_EQ(MapInfoSetter::TemporaryPathOf(Saved("map02_canvas")), Saved(".map02_canvas.download"));
    data::LoadAssets& loader = *data::LoadAssets::Instance();
    loader.StartLoadAssets();
    // Both files lie in the same folder by now, and only the one without the temporary name is
    // listed.
    EXPECT_EQ(loader.NeedToLoadAssets(), std::vector<std::string>{Saved("map02_data")});
    // A write that fails leaves nothing behind.
    fs::create_directories(Saved("map02_prefabs"));
    // A folder with the bundle's own name stands in the way, so the bytes cannot end up there.
    // Save has to report that and also clear its temporary file.
    EXPECT_FALSE(window->Save("bytes", Saved("map02_prefabs")));
    EXPECT_FALSE(fs::exists(MapInfoSetter::TemporaryPathOf(Saved("map02_prefabs"))));
}

// Bundles load once all three are written, whatever their sizes: below 100 bytes in all the
// percent stays 0, and they load all the same.
TEST_F(MapInfoSetterTest, TheMissingBundlesComeAndLoadOnceAllAreThere) {
    struct Case {
        const char* map;
        const char* bundle;
        size_t bytes;
        int percent;
    };
    int loadsSoFar = 0;
    // Bundles of 3000 bytes reach 100 percent. Three of 20 bytes make at most 60, below the
    // hundred from which a percent is counted, so completion cannot be judged by the percent.
    for (const Case& c : {Case{"Map02", "map02", 3000, 100}, Case{"Map04", "map04", 20, 0}}) {
        SCOPED_TRACE(c.map);
        const std::string stem = data::LoadAssets::AssetVersion + "/" + c.bundle;
        for (const char* suffix : {"_canvas", "_data", "_prefabs"})
            folder.Write("cloud/storage/ANDROID/" + stem + suffix, std::string(c.bytes, 'c'));
        // One bundle is already on the device, with content unlike the cloud's, so fetching it
        // again would be noticed.
        folder.Write("data/AssetBundles/" + stem + "_data", "here");
        ShowMap(c.map);
        window->SetBuyButtonForDownloadingAssets();
        EXPECT_TRUE(window->IsDownloading());
        EXPECT_FALSE(button->interactable);
        // Ten frames are enough for the files to arrive but not for the loader to announce them,
        // which keeps the two steps apart.
        Frames(10);
        EXPECT_TRUE(window->hasDownloadCompleted());
        EXPECT_EQ(window->TotalDownloadProgress(), c.percent);
        EXPECT_EQ(TempFolder::ReadAll(folder / ("data/AssetBundles/" + stem + "_data")), "here");
        EXPECT_EQ(loadCount, loadsSoFar) << "the loader announces the bundles once they have registered";
        Frames(200);
        // The count runs on across the cases, so the expected value rises by one per map: 1 after
        // the first, 2 after the second. A second announcement for the same map would fail here.
        EXPECT_EQ(loadCount, ++loadsSoFar);
        EXPECT_FALSE(window->IsDownloading());
    }
}

TEST_F(MapInfoSetterTest, AFailedWriteOffersTheDownloadAgainAndLoadsNothing) {
    for (const char* bundle : {"map03_canvas", "map03_data", "map03_prefabs"})
        folder.Write(std::string("cloud/storage/ANDROID/1.3/") + bundle, std::string(3000, 'c'));
    fs::create_directories(Saved("map03_canvas"));  // in the way of the canvas bundle
    ShowMap("Map03");
    window->SetBuyButtonForDownloadingAssets();
    // The same wait in which a complete download gets announced, so a count of 0 afterwards means
    // that no load took place, not that it was still to come.
    Frames(200);
    EXPECT_FALSE(window->IsDownloading());
    EXPECT_TRUE(button->interactable);
    EXPECT_LT(window->TotalDownloadProgress(), 100);
    EXPECT_EQ(loadCount, 0);
}

}  // namespace

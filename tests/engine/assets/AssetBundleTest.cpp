/*
 * Packs a small folder into a bundle, which is a zip archive, and reads it back directly, through
 * the asset lookup and through the cache. A registered bundle is asked before the assets folder,
 * and the cache hands out one shared bundle for a file until it is unloaded. Registration, cache
 * and asset root are global state, so they are put back after a test. Further archives, damaged or
 * written by hand, show which input is refused and with what message.
 */
#include "engine/assets/AssetBundle.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>

#include "../storage/TempFolder.h"
#include "bundle/BundlePacker.h"
#include "engine/assets/Assets.h"
#include "engine/assets/BundleCache.h"
#include "engine/core/Node.h"

using namespace engine;
using testing_support::TempFolder;

namespace {

class AssetBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("map01/Data/Map01/ItemInfoList.xml", "<ItemInfoList from='bundle'/>");
        folder.Write("map01/Prefabs/Map01/Grill.xml", "<Object name='Grill'/>");
        // A hidden file that the packer has to leave out; the list of asset names in the first
        // test would show it.
        folder.Write("map01/.DS_Store", "hidden");
        bundle = folder / "map01_data";
        tools::BundlePacker::Pack(folder / "map01", bundle);
    }
    void TearDown() override {
        // Bundles and root outlive the fixture, whose folder is about to go, so later tests would
        // otherwise look for files in it.
        BundleCache::UnloadAll();
        Assets::Clear();
        Assets::SetRoot("assets");
    }

    // A zip written entry by entry, for the shapes the packer never makes.
    std::string WriteZip(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries) {
        std::string file = folder / name;
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [path, bytes] : entries) {
            // With 0 as the last argument libzip neither copies nor frees the bytes. They are read
            // in zip_close, so the caller's entries must live until then; the loop binds
            // references for that reason.
            zip_source_t* data = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
            zip_file_add(archive, path.c_str(), data, ZIP_FL_ENC_UTF_8);
        }
        zip_close(archive);
        return file;
    }

    TempFolder folder{"bundles"};
    std::string bundle;
};

TEST_F(AssetBundleTest, PackedFolderReadsBackByPathAndByName) {
    const auto loaded = AssetBundle::Load(bundle);
    EXPECT_EQ(loaded->Name(), "map01_data");
    EXPECT_EQ(loaded->AssetNames(),
              (std::vector<std::string>{"Data/Map01/ItemInfoList.xml", "Prefabs/Map01/Grill.xml"}));
    EXPECT_EQ(loaded->Read("Data/Map01/ItemInfoList.xml"), "<ItemInfoList from='bundle'/>");
    // Read takes the exact path, extension included. FindAsset is the lenient one: bare name or
    // path, with or without extension, in any case.
    EXPECT_FALSE(loaded->Read("Data/Map01/ItemInfoList"));
    for (const char* name : {"ItemInfoList", "iteminfolist", "Data/Map01/ItemInfoList", "DATA/MAP01/ITEMINFOLIST.XML"})
        EXPECT_EQ(loaded->FindAsset(name), "Data/Map01/ItemInfoList.xml") << name;
    // Map01 is a folder in both paths, not the name of an asset.
    EXPECT_FALSE(loaded->ReadAsset("Map01"));
    EXPECT_EQ(loaded->List("Prefabs"), std::vector<std::string>{"Prefabs/Map01/Grill.xml"});
    // List matches whole folder names, so a mere beginning of one finds nothing.
    EXPECT_EQ(loaded->List("Prefab"), std::vector<std::string>{});
}

TEST_F(AssetBundleTest, RegisteredBundleComesBeforeTheAssetsFolder) {
    Assets::SetRoot(folder / "assets");
    folder.Write("assets/Data/Map01/ItemInfoList.xml", "<ItemInfoList from='folder'/>");
    folder.Write("assets/Data/Map02/ItemInfoList.xml", "<ItemInfoList from='folder'/>");
    const auto loaded = BundleCache::Load(bundle);
    loaded->Register();
    // Registering again adds no second entry: the single Unregister below is enough to bring the
    // folder's file back.
    loaded->Register();
    EXPECT_EQ(Assets::Read("Data/Map01/ItemInfoList.xml"), "<ItemInfoList from='bundle'/>");
    EXPECT_EQ(Assets::Read("Data/Map02/ItemInfoList.xml"), "<ItemInfoList from='folder'/>");
    EXPECT_EQ(Assets::Describe("Data/Map01/ItemInfoList.xml"), "map01_data:Data/Map01/ItemInfoList.xml");
    loaded->Unregister();
    EXPECT_EQ(Assets::Read("Data/Map01/ItemInfoList.xml"), "<ItemInfoList from='folder'/>");
}

TEST_F(AssetBundleTest, CacheReadsEachFileOnce) {
    const auto first = BundleCache::Load(bundle);
    first->Register();
    // The detour through "." names the same file, so the cache must compare normalised paths and
    // return the same object.
    EXPECT_EQ(BundleCache::Load((folder.Path() / "." / "map01_data").string()), first);
    EXPECT_EQ(BundleCache::Find(bundle), first);
    // Unloading also unregisters, even while the test still holds the bundle and can go on calling
    // it.
    BundleCache::Unload(bundle);
    EXPECT_FALSE(first->Registered());
    EXPECT_FALSE(Assets::Read("Prefabs/Map01/Grill.xml"));
    EXPECT_FALSE(BundleCache::Find(bundle));
    // The first bundle is still held here, so a different pointer means the file was loaded
    // afresh.
    EXPECT_NE(BundleCache::Load(bundle), first);
}

TEST_F(AssetBundleTest, MalformedBundlesAreRefusedWithTheirCause) {
    const std::string packed = TempFolder::ReadAll(bundle);
    // A byte of the first entry's compressed data, after its local header, name and extra field.
    auto field = [&](size_t at) { return size_t(uint8_t(packed[at])) | size_t(uint8_t(packed[at + 1])) << 8; };
    std::string flipped = packed;
    // A local header has 30 fixed bytes, with the lengths of name and extra field at offsets 26
    // and 28, low byte first. The 27 characters of the first name put the data at 57, plus the
    // extra field.
    const size_t data = 30 + field(26) + field(28);
    // Only the compressed data changes and the directory stays whole, so the archive opens and the
    // error can name the damaged entry.
    flipped[data + 2] = char(~flipped[data + 2]);
    struct Case {
        std::string file;
        const char* cause;
    };
    // Cutting the archive in half loses the directory at its end, so it no longer counts as a zip
    // at all. The flipped one is refused by Load itself, not by a later Read, and so are paths
    // that climb upwards or start at the root.
    const Case cases[] = {
        {folder.Write("text", "just some text"), "Not a zip archive"},
        {folder.Write("empty", ""), "Not a zip archive"},
        {folder.Write("truncated", packed.substr(0, packed.size() / 2)), "Not a zip archive"},
        {folder.Write("flipped", flipped), "Data/Map01/ItemInfoList.xml"},
        {WriteZip("upwards", {{"../Data/Evil.xml", "x"}}), "\"../Data/Evil.xml\" is not a relative asset path"},
        {WriteZip("absolute", {{"/etc/Evil.xml", "x"}}), "is not a relative asset path"},
        {folder / "missing", "No such file"},
    };
    for (const auto& [file, cause] : cases) {
        SCOPED_TRACE(file);
        try {
            AssetBundle::Load(file);
            ADD_FAILURE() << "loaded";
        } catch (const LoadError& error) {
            const std::string message = error.what();
            // The message opens with the bundle's path, so a log line tells which file was bad;
            // the cause comes after it.
            EXPECT_TRUE(message.starts_with(file + ": not a readable asset bundle")) << message;
            EXPECT_NE(message.find(cause), std::string::npos) << message;
        }
    }
}

TEST_F(AssetBundleTest, PackerIsReproducibleAndRefusesWhatItCannotPack) {
    // The bundle carries its name, so the same name in another folder gives the same bytes.
    std::filesystem::create_directories(folder / "again");
    tools::BundlePacker::Pack(folder / "map01", folder / "again/map01_data");
    EXPECT_EQ(TempFolder::ReadAll(folder / "again/map01_data"), TempFolder::ReadAll(bundle));
    std::filesystem::create_directories(folder / "nothing");
    // An empty folder and an absent one both throw, and neither may leave an output file behind.
    EXPECT_THROW(tools::BundlePacker::Pack(folder / "nothing", folder / "none"), std::runtime_error);
    EXPECT_THROW(tools::BundlePacker::Pack(folder / "no such folder", folder / "none"), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(folder / "none"));
}

}  // namespace

// Downloading a map bundle from the cloud file storage through the bundle loader.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../engine/storage/TempFolder.h"
#include "data/bundles/LoadAssets.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "local/LocalFileStorage.h"
#include "services/ServiceAnswers.h"

using namespace data;
using testing_support::TempFolder;

namespace {

// A folder on disk plays the cloud, and a path asked of the loader is looked up below
// cloud/storage. The loader belongs to the scene; received and progress collect what its callbacks
// bring.
class BundleDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::SetQuiet(true);
        services::ServiceAnswers::Install();
        services::FileStorageService::Set(std::make_unique<local::LocalFileStorage>(folder / "cloud"));
        engine::App::SetDataFolder(folder / "data");
        scene.Activate();
        loader = &scene.Root().AddChild("Loader").Add<LoadAssets>();
        Frames(1);
    }
    void TearDown() override {
        engine::Engine::Reset();
        services::FileStorageService::Set(nullptr);
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Frame(1.0 / 60);
    }

    // Downloads a path and lets the answers arrive, a piece a frame.
    void Download(const std::string& path) {
        loader->Download(
            path, [this](std::string bytes) { received.push_back(std::move(bytes)); },
            [this](int64_t sent, int64_t total) { progress.emplace_back(sent, total); });
        // Enough for the largest file used here, which takes three pieces. A test file of many
        // more pieces would need more frames.
        Frames(6);
    }

    // Declared before the scene, so it is destroyed after it, and the files outlive the loader
    // that reads them.
    TempFolder folder{"bundle-download"};
    engine::Scene scene{"Test"};
    LoadAssets* loader = nullptr;
    std::vector<std::string> received;
    std::vector<std::pair<int64_t, int64_t>> progress;
};

TEST_F(BundleDownloadTest, BytesArriveOnceAfterProgressReports) {
    // Two full pieces and 5 bytes over, so the download ends on a short piece.
    const std::string bytes(local::LocalFileStorage::kPieceBytes * 2 + 5, 'b');
    folder.Write("cloud/storage/AssetBundles/1.3/map02_data", bytes);
    Download("AssetBundles/1.3/map02_data");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], bytes);
    const auto total = static_cast<int64_t>(bytes.size());
    // Each report gives the sum so far and not the size of the piece: one piece, two pieces, then
    // the whole, which the last 5 bytes complete.
    EXPECT_EQ(progress, (std::vector<std::pair<int64_t, int64_t>>{{local::LocalFileStorage::kPieceBytes, total},
                                                                  {local::LocalFileStorage::kPieceBytes * 2, total},
                                                                  {total, total}}));
}

TEST_F(BundleDownloadTest, AFailedDownloadIsLoggedAndCallsNothing) {
    // Lies where "../../secret" leads from cloud/storage. The file exists, so that download has to
    // fail because of its path and not because nothing is there.
    folder.Write("secret", "not for the game");
    engine::Log::ResetCounts();
    // Five paths, one error each: a missing file, one that climbs out, an absolute one, one with
    // an empty part and an empty one.
    for (const char* path : {"AssetBundles/1.3/map05_data", "../../secret", "/etc/hostname", "a//b", ""})
        Download(path);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(engine::Log::ErrorCount(), 5);
}

}  // namespace

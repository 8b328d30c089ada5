// The cloud file storage as the game uses it: streamed, whole-file and small downloads and
// uploads, over the local storage folder of the cloud folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "../../engine/storage/TempFolder.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "local/LocalFileStorage.h"
#include "local/ScriptedOutcomes.h"
#include "online/storage/QuorvexFirebaseStorage.h"
#include "services/ServiceAnswers.h"

using online::QuorvexFirebaseStorage;
using testing_support::TempFolder;

namespace {

namespace fs = std::filesystem;

// A component to run the storage's routines on.
class StorageRunner : public engine::Component {
public:
    // The component has no fields of its own to describe.
    static void Describe(engine::Fields<StorageRunner>&) {}
};
ENGINE_TYPE(StorageRunner);

// Each test gets its own temporary folder: cloud/storage below it plays the bucket and data is the
// game's data folder. Streams and uploads are routines, so they run on a component in an active
// scene and advance with the frames.
class QuorvexFirebaseStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // Several tests cause errors on purpose. Quiet does not stop the counting, and the tests
        // compare ErrorCount with the number they expect, so the counts start from zero here.
        engine::Log::SetQuiet(true);
        engine::Log::ResetCounts();
        // Scripted outcomes are shared by the whole process; clearing them before and after each
        // test keeps one test's failure out of the next.
        local::ScriptedOutcomes::Clear();
        services::ServiceAnswers::Install();
        services::FileStorageService::Set(std::make_unique<local::LocalFileStorage>(folder / "cloud"));
        engine::App::SetDataFolder(folder / "data");
        fs::create_directories(folder / "data");
        scene.Activate();
        runner = &scene.Root().AddChild("Runner").Add<StorageRunner>();
    }
    void TearDown() override {
        local::ScriptedOutcomes::Clear();
        engine::Engine::Reset();
        services::FileStorageService::Set(nullptr);
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Frame(1.0 / 60);
    }

    // Streams a path to its end, or for as many frames as a large file needs.
    void Stream(const std::string& path, int frames = 8) {
        // Both callbacks write to members of the fixture, so results of several Stream calls in
        // one test add up. A test that expects nothing can therefore check once at the end.
        runner->StartRoutine(QuorvexFirebaseStorage::DownloadFromFirebaseStorageWithStream(
            path, [this](std::string bytes) { received.push_back(std::move(bytes)); },
            [this](int64_t sent, int64_t total) { progress.emplace_back(sent, total); }));
        Frames(frames);
    }

    TempFolder folder{"cloud-files"};
    engine::Scene scene{"Test"};
    StorageRunner* runner = nullptr;
    std::vector<std::string> received;
    // One pair of bytes sent so far and total bytes for each progress report.
    std::vector<std::pair<int64_t, int64_t>> progress;
};

TEST_F(QuorvexFirebaseStorageTest, AStreamArrivesWholeOnceAfterItsProgress) {
    // Two full pieces and 7 bytes over make three pieces, and so three progress reports, the last
    // of which has sent equal to total.
    const std::string bytes(local::LocalFileStorage::kPieceBytes * 2 + 7, 'm');
    folder.Write("cloud/storage/ANDROID/1.3/map02_data", bytes);
    Stream("ANDROID/1.3/map02_data");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], bytes);
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_EQ(progress.back(), std::make_pair(int64_t(bytes.size()), int64_t(bytes.size())));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// Cut short is not done: a broken, cancelled or overlong stream calls nothing and says why.
TEST_F(QuorvexFirebaseStorageTest, ABrokenCancelledOrOverlongStreamIsAFailure) {
    folder.Write("cloud/storage/small", std::string(5000, 's'));
    // The file itself is whole, so the scripted outcome alone makes these two streams fail. With
    // the overlong one below, that makes the three logged errors.
    for (const char* outcome : {"fail", "cancel"}) {
        local::ScriptedOutcomes::Set(local::LocalFileStorage::kServiceName, outcome);
        Stream("small");
    }
    local::ScriptedOutcomes::Clear();
    const fs::path huge = folder.Path() / "cloud/storage/huge";
    { std::ofstream(huge, std::ios::binary) << 'h'; }
    // One byte over the limit. Resizing sets the length without the test having to write all that
    // content.
    fs::resize_file(huge, QuorvexFirebaseStorage::kMostStreamedBytes + 1);
    Stream("huge", 2);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(engine::Log::ErrorCount(), 3);
}

TEST_F(QuorvexFirebaseStorageTest, PathsThatCouldLeaveTheBucketAreRefused) {
    // The file really exists, so the first path would reach it from cloud/storage if it were
    // followed. A refusal cannot be confused with a missing file.
    folder.Write("secret", "not for the game");
    folder.Write("cloud/storage/ok", "fine");
    // Through this link up/secret leaves the bucket without any dot-dot in its text, so looking at
    // the path's text is not enough; the place it leads to counts.
    fs::create_directory_symlink(folder.Path(), folder.Path() / "cloud/storage/up");
    // a/../ok is refused too, though it would end at a file that exists inside the bucket. The
    // eight paths must log one error each, the empty one included.
    for (const char* path : {"../../secret", "/etc/hostname", "a/../ok", "a//b", "", "up/secret", "C:\\x", "\\\\host"})
        Stream(path, 3);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(engine::Log::ErrorCount(), 8);

    std::vector<bool> results;
    // The source exists, so these two refusals are about the target: the first lies beside the
    // data folder, the second starts in it and climbs out with dot-dot.
    QuorvexFirebaseStorage::DownloadToPathFromFirebaseStorage("ok", (folder / "outside.png"),
                                                              [&](bool ok) { results.push_back(ok); });
    QuorvexFirebaseStorage::DownloadToPathFromFirebaseStorage("ok", "file://" + (folder / "data/../../x.png"),
                                                              [&](bool ok) { results.push_back(ok); });
    // From cloud/storage this path would write cloud/escape, which is checked below.
    runner->StartRoutine(QuorvexFirebaseStorage::UploadToFirebaseStorage("../escape", "x"));
    Frames(3);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_FALSE(fs::exists(folder / "outside.png"));
    EXPECT_FALSE(fs::exists(folder / "cloud/escape"));
}

TEST_F(QuorvexFirebaseStorageTest, PicturesAndSmallFilesCallBackOnceEitherWay) {
    folder.Write("cloud/storage/Images/offer.png", "png bytes");
    // One byte more than a download into memory may hold; it has to answer with nullopt instead of
    // a shortened text.
    folder.Write("cloud/storage/big", std::string(QuorvexFirebaseStorage::kMostInMemoryBytes + 1, 'b'));
    std::vector<bool> saved;
    QuorvexFirebaseStorage::DownloadToPathFromFirebaseStorage(
        "Images/offer.png", "file://" + (folder / "data/Images/offer.png"), [&](bool ok) { saved.push_back(ok); });
    QuorvexFirebaseStorage::DownloadToPathFromFirebaseStorage("Images/missing.png", folder / "data/missing.png",
                                                              [&](bool ok) { saved.push_back(ok); });
    std::vector<std::optional<std::string>> small;
    QuorvexFirebaseStorage::DownloadFromFirebaseStorage("Images/offer.png",
                                                        [&](auto bytes) { small.push_back(bytes); });
    QuorvexFirebaseStorage::DownloadFromFirebaseStorage("big", [&](auto bytes) { small.push_back(bytes); });
    Frames(40);
    EXPECT_EQ(saved, (std::vector<bool>{true, false}));
    EXPECT_EQ(TempFolder::ReadAll(folder / "data/Images/offer.png"), "png bytes");
    // A failed download must leave no empty or partial file that could later pass for the picture.
    EXPECT_FALSE(fs::exists(folder / "data/missing.png"));
    ASSERT_EQ(small.size(), 2u);
    EXPECT_EQ(small[0], "png bytes");
    EXPECT_FALSE(small[1]);
}

TEST_F(QuorvexFirebaseStorageTest, AnUploadReplacesTheFileOnlyWhenItSucceeds) {
    folder.Write("cloud/storage/Notes/a.txt", "old");
    // The upload fails while an older file is in place, which has to keep its old content in full.
    local::ScriptedOutcomes::Set(local::LocalFileStorage::kServiceName, "fail");
    runner->StartRoutine(QuorvexFirebaseStorage::UploadToFirebaseStorage("Notes/a.txt", "new"));
    Frames(3);
    EXPECT_EQ(TempFolder::ReadAll(folder / "cloud/storage/Notes/a.txt"), "old");
    local::ScriptedOutcomes::Clear();
    runner->StartRoutine(QuorvexFirebaseStorage::UploadToFirebaseStorage("Notes/a.txt", "new"));
    Frames(3);
    EXPECT_EQ(TempFolder::ReadAll(folder / "cloud/storage/Notes/a.txt"), "new");
    // The one error belongs to the failed upload. The routine takes no callback, so the log is
    // where this test sees the failure.
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
}

}  // namespace

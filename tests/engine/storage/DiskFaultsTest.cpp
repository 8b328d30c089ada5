// A full disk and a folder turned read-only: the game goes on in memory, says so through the
// save state, and the file keeps the last commit that went through.

#include "engine/storage/DiskFaults.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

using namespace engine;
using testing_support::TempFolder;

namespace {

constexpr const char* kFile = "preferences.sqlite";

class DiskFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // The listener captures the fixture, so TearDown has to remove it before the fixture goes.
        Log::SetListener([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        // The fault is set through a static call and would otherwise stay on for the next test.
        DiskFaults::Set(DiskFaults::Fault::None);
        Preferences::Close();
        Log::SetListener(nullptr);
        Engine::Reset();
    }

    void Open() {
        ASSERT_EQ(Preferences::Open(folder.Path().string()), Preferences::OpenResult::Opened);
        Preferences::Install();
    }
    // A key's int as another reader of the file sees it; -1 when the key is not there.
    int OnDisk(const char* key) {
        // A connection of its own sees committed rows, not the values the game holds in memory. If
        // the file cannot be opened or queried, the statement stays null, the step fails and the
        // result is -1 as well.
        sqlite3* db = nullptr;
        sqlite3_open_v2((folder / kFile).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?1", -1, &query, nullptr);
        sqlite3_bind_text(query, 1, key, -1, SQLITE_STATIC);
        const int value = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : -1;
        // The statement has to go first: sqlite3_close refuses a connection that still has one.
        sqlite3_finalize(query);
        sqlite3_close(db);
        return value;
    }

    TempFolder folder{"disk-faults"};
    std::vector<std::string> errors;
};

TEST_F(DiskFaultsTest, FailedCommitsKeepTheLastGoodSaveAndSaveEverythingOnceTheDiskRecovers) {
    for (const auto fault : {DiskFaults::Fault::Full, DiskFaults::Fault::ReadOnly}) {
        SCOPED_TRACE(fault == DiskFaults::Fault::Full ? "full" : "read-only");
        errors.clear();
        Open();
        // The second round finds the first round's file, where Upgrade is 3; without this the
        // check for -1 below would fail.
        Preferences::DeleteAll();
        Preferences::SetInt("Coin", 100);
        Preferences::SetInt("Map", 1);
        Engine::Frame(1.0 / 60);
        ASSERT_EQ(Preferences::State(), Preferences::SaveState::Saving);

        DiskFaults::Set(fault);
        Preferences::SetInt("Coin", 40);
        Preferences::SetInt("Upgrade", 3);
        for (int frame = 0; frame < 5; ++frame) Engine::Frame(1.0 / 60);
        EXPECT_EQ(Preferences::State(), Preferences::SaveState::Failing);
        EXPECT_EQ(errors.size(), 1u) << "a failing disk is reported once, not every frame";
        EXPECT_EQ(Preferences::GetInt("Coin"), 40) << "the game plays on with what it has";
        EXPECT_EQ(OnDisk("Coin"), 100);
        EXPECT_EQ(OnDisk("Upgrade"), -1) << "no half of a frame reaches the file";

        DiskFaults::Set(DiskFaults::Fault::None);
        // No new value is set here: the two that failed to save are still waiting, and one frame
        // writes both.
        Engine::Frame(1.0 / 60);
        EXPECT_EQ(Preferences::State(), Preferences::SaveState::Saving);
        EXPECT_EQ(OnDisk("Coin"), 40);
        EXPECT_EQ(OnDisk("Upgrade"), 3);
        Preferences::Close();
    }
}

TEST_F(DiskFaultsTest, StartingOnAReadOnlyFolderPlaysOnFromTheSaveAndLeavesItAsItWas) {
    EXPECT_EQ(Preferences::State(), Preferences::SaveState::InMemory);
    Open();
    Preferences::SetInt("Coin", 100);
    // No frame has run, so Close itself has to write the coin.
    Preferences::Close();

    DiskFaults::Set(DiskFaults::Fault::ReadOnly);
    EXPECT_EQ(Preferences::Open(folder.Path().string()), Preferences::OpenResult::Unwritable);
    EXPECT_EQ(Preferences::State(), Preferences::SaveState::Failing);
    EXPECT_EQ(Preferences::GetInt("Coin"), 100) << "the game goes on from the last save";
    Preferences::Install();
    Preferences::SetInt("Coin", 7);
    Engine::Frame(1.0 / 60);
    EXPECT_EQ(Preferences::GetInt("Coin"), 7);
    // The 7 lives in memory, while the file still holds the 100 from before the fault.
    EXPECT_EQ(OnDisk("Coin"), 100);
    EXPECT_TRUE(std::filesystem::exists(folder / kFile));
}

// The real thing: a process whose files may not grow past a limit, as on a disk that fills up.
TEST_F(DiskFaultsTest, ADiskThatFillsUpMidPlayLeavesTheLastGoodSave) {
    constexpr rlim_t kFileLimit = 256 << 10;
    // The child leaves through _exit on each path, so it does not run on into the parent's checks.
    // Its status tells the step that failed: 2 for opening, 3 for the limit, 4 for a full disk
    // that went unnoticed.
    const pid_t game = fork();
    if (game == 0) {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails instead of ending the process
        if (Preferences::Open(folder.Path().string()) != Preferences::OpenResult::Opened) _exit(2);
        Preferences::SetInt("Coin", 100);
        Preferences::Flush();
        const rlimit limit{kFileLimit, kFileLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        Preferences::SetInt("Coin", 40);
        // 1 MiB against a limit of 256 KiB, so the commit cannot fit. The coin goes in the same
        // commit and has to fail with it, which is why the parent reads 100 and not 40.
        Preferences::SetString("Album", std::string(4 * kFileLimit, 'x'));
        Preferences::Flush();
        _exit(Preferences::State() == Preferences::SaveState::Failing ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the full disk went unnoticed";
    // The limit applied to the child alone, so the parent can open the store and save again.
    Open();
    EXPECT_EQ(Preferences::GetInt("Coin"), 100);
    EXPECT_FALSE(Preferences::HasKey("Album"));
    EXPECT_EQ(Preferences::State(), Preferences::SaveState::Saving);
}

}  // namespace

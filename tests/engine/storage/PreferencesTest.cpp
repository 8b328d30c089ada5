/*
 * Runs the preference store against a real SQLite file in a temporary folder, through typed
 * values, deletions, frame commits, damaged files, a second process and kills in mid-run. Values
 * go to memory first and reach the file at a frame's end once Install has been called, or through
 * Flush or Close. Reopen therefore shows that a value was stored, while KeysOnDisk reads the file
 * past the store. The listener gathers log lines other than Info, so tests can count them exactly.
 */
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <limits>
#include <random>
#include <thread>

#include "TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;
using testing_support::TempFolder;

namespace {

constexpr const char* kFile = "preferences.sqlite";

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Log::ResetCounts();
        Log::SetListener([this](Log::Level level, std::string_view line) {
            if (level != Log::Level::Info) messages.emplace_back(line);
        });
    }
    void TearDown() override {
        Preferences::Close();
        Log::SetListener(nullptr);
        Engine::Reset();
    }

    void Reopen() {
        // Closing writes what is still pending, so what is read afterwards came from the file. The
        // first call in a test finds nothing open, which Close accepts.
        Preferences::Close();
        ASSERT_EQ(Preferences::Open(folder.Path().string()), Preferences::OpenResult::Opened);
    }
    // The number of keys in the file, as another reader sees it.
    int KeysOnDisk() {
        // 0 means an empty table; a file without that table, or no file, gives -1.
        sqlite3* db = nullptr;
        sqlite3_open_v2((folder / kFile).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM preferences", -1, &count, nullptr);
        const int keys = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
        sqlite3_finalize(count);
        sqlite3_close(db);
        return keys;
    }

    TempFolder folder{"preferences"};
    std::vector<std::string> messages;
};

TEST_F(PreferencesTest, TypedValuesRoundTripThroughTheFile) {
    Reopen();
    Preferences::SetInt("int", std::numeric_limits<int32_t>::min());
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetFloat("infinity", -std::numeric_limits<float>::infinity());
    Preferences::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Preferences::SetLong("long", std::numeric_limits<int64_t>::max());
    Preferences::SetBool("bool", true);
    // The length is passed because the literal would otherwise stop at its zero byte: 10 bytes up
    // to the space, 4 for two UTF-8 letters, the p, the zero and 3 more make 19.
    Preferences::SetString("string", std::string("Grillmont \xC3\xA7\xC3\xB6p\0tail", 19));
    Preferences::SetString("", "an empty key is a key");
    Preferences::SetDate("date", Date(2026, 12, 29, 10, 0, 0, 0, DateKind::Local));
    Reopen();
    EXPECT_EQ(Preferences::GetInt("int"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
    EXPECT_EQ(Preferences::GetLong("long"), std::numeric_limits<int64_t>::max());
    EXPECT_TRUE(Preferences::GetBool("bool"));
    EXPECT_EQ(Preferences::GetString("string"), std::string("Grillmont \xC3\xA7\xC3\xB6p\0tail", 19));
    EXPECT_EQ(Preferences::GetString(""), "an empty key is a key");
    EXPECT_EQ(Preferences::GetDate("date").ToIso(), Date(2026, 12, 29, 10, 0, 0, 0, DateKind::Local).ToIso());
    EXPECT_EQ(Preferences::GetDate("no date").Ticks(), 0);
    // Nine keys were set, the empty one among them; asking for the missing date added none.
    EXPECT_EQ(Preferences::Keys().size(), 9u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PreferencesTest, KeysKeepTheirTypeAndMissingKeysGiveTheFallback) {
    Reopen();
    Preferences::SetInt("Coin", 5);
    EXPECT_EQ(Preferences::GetFloat("Coin", 2.5f), 2.5f);
    EXPECT_FALSE(Preferences::GetBool("Coin"));
    EXPECT_EQ(Preferences::GetString("Coin", "none"), "none");
    // Even int to long is not converted: the fallback 7 comes back, and the four mismatched reads
    // give four messages.
    EXPECT_EQ(Preferences::GetLong("Coin", 7), 7);
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_NE(messages[0].find("\"Coin\" is of type int, not float"), std::string::npos) << messages[0];
    messages.clear();
    EXPECT_EQ(Preferences::GetInt("Missing", 9), 9);
    EXPECT_EQ(Preferences::GetString("Missing"), "");
    EXPECT_TRUE(messages.empty());
    // Writing another type replaces the key and its type.
    Preferences::SetString("Coin", "many");
    EXPECT_EQ(Preferences::GetString("Coin"), "many");
    EXPECT_EQ(PreferenceValues::TypeName(*Preferences::Find("Coin")), "string");
}

TEST_F(PreferencesTest, DeletionsReachTheFileInOrder) {
    Reopen();
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    // With both keys in the file already, the deletion has to remove a stored row and not just a
    // pending write.
    Preferences::Flush();
    Preferences::Delete("a");
    Preferences::Delete("never there");
    EXPECT_FALSE(Preferences::HasKey("a"));
    Reopen();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_TRUE(Preferences::HasKey("b"));
    // Deleting all then writing in the same frame keeps the write.
    Preferences::DeleteAll();
    Preferences::SetInt("c", 3);
    EXPECT_EQ(Preferences::Keys(), std::vector<std::string>{"c"});
    Reopen();
    EXPECT_EQ(Preferences::Keys(), std::vector<std::string>{"c"});
}

TEST_F(PreferencesTest, WritesOfAFrameReachTheFileTogetherAtItsCommit) {
    Reopen();
    Preferences::Install();
    Preferences::SetInt("Coin", 100);
    Preferences::SetInt("Diamond", 5);
    // Nothing is written before the frame, though the table is there already: 0 and not -1.
    EXPECT_EQ(KeysOnDisk(), 0);
    Engine::Frame(1.0 / 60);
    EXPECT_EQ(KeysOnDisk(), 2);
    Preferences::SetInt("Ticket", 1);
    Preferences::Flush();
    EXPECT_EQ(KeysOnDisk(), 3);
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideAndKept) {
    // A real store with its later pages scrambled, and a file that was never a database.
    const std::string garbage = "these are not the preferences you are looking for";
    Reopen();
    for (int i = 0; i < 400; ++i) Preferences::SetString("key" + std::to_string(i), std::string(100, 'x'));
    Preferences::Close();
    std::string scrambled = TempFolder::ReadAll(folder / kFile);
    ASSERT_GT(scrambled.size(), 8192u);
    // The first 4096 bytes, SQLite's header among them, stay intact, so the file still starts like
    // a database and the damage lies further in. From there on one byte in seven is overwritten.
    for (size_t i = 4096; i < scrambled.size(); i += 7) scrambled[i] = char(i * 31);
    for (const std::string& damaged : {garbage, scrambled}) {
        SCOPED_TRACE(damaged.size());
        // Clears what the round before left behind; its damaged copy would add to the count of
        // kept files, which has to be 1.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        folder.Write(kFile, damaged);
        messages.clear();
        ASSERT_EQ(Preferences::Open(folder.Path().string()), Preferences::OpenResult::Opened);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("cannot be read"), std::string::npos) << messages[0];
        EXPECT_TRUE(Preferences::Keys().empty());
        // The damaged file is kept as it was, under a new name that the message gives.
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().filename().string().starts_with("preferences.sqlite.damaged-"))
                kept.push_back(entry.path());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(TempFolder::ReadAll(kept[0]), damaged);
        EXPECT_NE(messages[0].find(kept[0].string()), std::string::npos);
        // The fresh store works.
        Preferences::SetInt("Coin", 3);
        Reopen();
        EXPECT_EQ(Preferences::GetInt("Coin"), 3);
        Preferences::Close();
    }
}

TEST_F(PreferencesTest, SecondGameOnTheFolderIsRefused) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t other = fork();
    if (other == 0) {
        // The child opens the store after the fork, so the hold on the folder is its own, and
        // reports through the pipe; the parent's read waits for that answer.
        const bool opened = Preferences::Open(folder.Path().string()) == Preferences::OpenResult::Opened;
        const char answer = opened ? 'y' : 'n';
        (void)!write(ready[1], &answer, 1);
        // Keeps the process, and with it the hold on the folder, alive until the parent kills it.
        pause();
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    EXPECT_EQ(Preferences::Open(folder.Path().string()), Preferences::OpenResult::InUse);
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("another game is already running on the data folder " + folder.Path().string()),
              std::string::npos)
        << messages.back();
    EXPECT_FALSE(Preferences::IsOpen());
    kill(other, SIGKILL);
    // Waiting makes sure the process is gone. It had no chance to close its store, so the last
    // Open shows that the hold ends with the process.
    waitpid(other, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(Preferences::Open(folder.Path().string()), Preferences::OpenResult::Opened);
}

TEST_F(PreferencesTest, UnwritableFolderIsReportedAndTheGameGoesOnInMemory) {
    // A file where a folder should be: no folder can be made below it, not even by root.
    const std::string blocked = folder.Write("file", "") + "/data";
    EXPECT_EQ(Preferences::Open(blocked), Preferences::OpenResult::Unwritable);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(blocked), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("in memory only"), std::string::npos) << messages[0];
    Preferences::Install();
    Preferences::SetInt("Coin", 4);
    Engine::Frame(1.0 / 60);
    Preferences::Flush();
    EXPECT_EQ(Preferences::GetInt("Coin"), 4);
    // Still the one message from Open: neither the frame nor Flush reports the folder again.
    EXPECT_EQ(messages.size(), 1u);
}

TEST(PreferenceValuesTest, TextFormsReadBackAndRefuseWhatDoesNotFit) {
    struct Case {
        const char* type;
        const char* text;
        std::optional<PreferenceValue> value;
    };
    // 2147483648 is one more than an int32_t holds, and 9007199254740993 is 2^53 + 1, which a
    // double cannot hold exactly.
    const Case cases[] = {
        {"int", "-12", PreferenceValue(int32_t(-12))},
        {"int", "2147483648", std::nullopt},
        {"int", "1.5", std::nullopt},
        {"float", "0.1", PreferenceValue(0.1f)},
        {"long", "9007199254740993", PreferenceValue(int64_t(9007199254740993))},
        {"bool", "true", PreferenceValue(true)},
        {"bool", "yes", std::nullopt},
        {"string", "", PreferenceValue(std::string())},
        {"colour", "red", std::nullopt},
    };
    for (const auto& [type, text, value] : cases) {
        SCOPED_TRACE(std::string(type) + " " + text);
        EXPECT_EQ(PreferenceValues::Parse(type, text), value);
        // An accepted text has to come back unchanged, so 0.1 must not turn into the longer
        // decimals of the nearest float.
        if (value) {
            EXPECT_EQ(PreferenceValues::ToText(*value), text);
        }
    }
}

// A game that writes one counter to two keys every frame until it is killed; it says when its
// first frame is saved.
[[noreturn]] void WriteCountersForever(const std::string& folder, int savedFd) {
    if (Preferences::Open(folder) != Preferences::OpenResult::Opened) _exit(2);
    Preferences::Install();
    // Goes on from the count that the last life saved, so the number keeps rising from one kill to
    // the next.
    for (int32_t count = Preferences::GetInt("first") + 1;; ++count) {
        Preferences::SetInt("first", count);
        Preferences::SetInt("second", count);
        Engine::Frame(1.0 / 60);
        // Signals once, after the first commit; -1 then marks the pipe as done.
        if (savedFd >= 0) {
            (void)!write(savedFd, "s", 1);
            close(savedFd);
            savedFd = -1;
        }
    }
}

TEST_F(PreferencesTest, KilledMidFrameNeverKeepsHalfAFrame) {
    constexpr int kKills = 30;
    // A fixed seed gives the same row of delays, though where in a frame the kill lands still
    // depends on scheduling.
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> lifeMicroseconds(0, 20'000);
    int32_t last = 0;
    for (int round = 0; round < kKills; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t game = fork();
        if (game == 0) {
            close(saved[0]);
            WriteCountersForever(folder.Path().string(), saved[1]);
        }
        // With the parent's write end closed, a child that ends early makes the read return 0
        // instead of waiting for good.
        close(saved[1]);
        char signal = 0;
        ASSERT_EQ(read(saved[0], &signal, 1), 1) << "the game ended before saving a frame";
        close(saved[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(lifeMicroseconds(random)));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        ASSERT_EQ(Preferences::Open(folder.Path().string()), Preferences::OpenResult::Opened);
        const int32_t first = Preferences::GetInt("first");
        // Both keys are set to one count in the same frame, so a difference would mean that half a
        // frame was kept.
        ASSERT_EQ(first, Preferences::GetInt("second")) << "round " << round;
        // The child reported a saved frame before it was killed, so the count moves by at least 1:
        // after 57 it has to be 58 or more.
        ASSERT_GT(first, last) << "a saved frame was lost in round " << round;
        last = first;
        // Closed before the next fork, so that the folder is free for the child to open.
        Preferences::Close();
    }
    // Recovering after a kill gives no message. The call to front() runs only when the check
    // fails, so it does not meet an empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

}  // namespace

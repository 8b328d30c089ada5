/*
 * Checks that script text becomes a flat list of commands, each remembering its file and line,
 * with includes spliced in place and malformed input refused by an exception.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "driver/Script.h"

using namespace driver;

TEST(ScriptTest, SplitsWordsQuotesAndComments) {
    auto commands =
        ParseScript("tap \"Close Button (1)\"  # the round one\n\n  expect Title \"Say \\\"hi\\\"\"\n", "a.play");
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].name, "tap");
    EXPECT_EQ(commands[0].args, std::vector<std::string>{"Close Button (1)"});
    EXPECT_EQ(commands[1].args, (std::vector<std::string>{"Title", "Say \"hi\""}));
    EXPECT_EQ(commands[1].Where(), "a.play:3");
    EXPECT_THROW(ParseScript("tap \"open", "b.play"), ScriptError);
}

TEST(ScriptTest, IncludesRelativeToTheIncludingFileAndRefusesCycles) {
    // The process id keeps test runs going on at once out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "lib");
    std::ofstream(folder / "main.play") << "wait 1\ninclude lib/menu.play\nback\n";
    std::ofstream(folder / "lib/menu.play") << "tap Settings\n";
    std::ofstream(folder / "loop.play") << "include loop.play\n";
    auto commands = LoadScript((folder / "main.play").string());
    // The include leaves no command of its own: wait, the included tap, back.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[1].name, "tap");
    EXPECT_NE(commands[1].file.find("menu.play"), std::string::npos);
    EXPECT_THROW(LoadScript((folder / "loop.play").string()), ScriptError);
    std::filesystem::remove_all(folder);
}

/*
 * Checks the local analytics agents, which write their calls as JSON lines to a file per service
 * under an analytics folder. The tests create an agent on a temporary folder, call it, and read
 * the file back. They cover what is refused before an agent is started, what must not be written,
 * and how a file is replaced when it is full.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../../engine/storage/TempFolder.h"
#include "local/LocalAnalytics.h"
#include "local/ScriptedOutcomes.h"

namespace {

// Parses line by line; the parser throws on text that is not a complete JSON value, so a broken or
// split line fails the test that reads it.
std::vector<nlohmann::json> Lines(const std::string& file) {
    std::istringstream text(testing_support::TempFolder::ReadAll(file));
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(LocalAnalyticsTest, EachAcceptedCallIsOneJsonLineOfItsService) {
    testing_support::TempFolder data("analytics");
    local::LocalFirebaseAnalytics firebase(data.Path().string());
    firebase.LogEvent("Dropped", {});
    firebase.SetAnalyticsCollectionEnabled(true);
    firebase.LogEvent("Level_Start", {{"item_name", std::string("Map01")}, {"Item_Upgrades", 3.0}});
    // The message holds quotes and a line break. Both must be escaped, or the entry would spread
    // over two lines and no longer parse.
    firebase.CrashlyticsLog("Error: bad \"quote\"\n");
    const auto lines = Lines(data / "analytics/Firebase.jsonl");
    ASSERT_EQ(lines.size(), 3u) << "events before collection is on are dropped";
    // Switching collection on is itself the first line, so the event is at index 1 and the log
    // message at index 2.
    EXPECT_EQ(lines[1]["call"], "LogEvent");
    EXPECT_EQ(lines[1]["name"], "Level_Start");
    EXPECT_EQ(lines[1]["params"]["Item_Upgrades"], 3.0);
    EXPECT_EQ(lines[2]["message"], "Error: bad \"quote\"\n");
    EXPECT_TRUE(lines[2].contains("time"));
}

TEST(LocalAnalyticsTest, AgentsRefuseEventsUntilStartedAndNeverWriteTheirKeys) {
    testing_support::TempFolder data("analytics");
    local::LocalFlurry flurry(data.Path().string());
    EXPECT_THROW(flurry.LogEvent("Early", {}), std::logic_error);
    // A refused key leaves the agent usable: the next Build with a longer key succeeds and events
    // are then accepted.
    EXPECT_THROW(flurry.Build("short", {}), std::invalid_argument);
    flurry.Build("ABCDEFGHIJ0123456789", {});
    flurry.LogEvent("Late", {{"Value", "1"}});

    local::LocalAppsFlyer appsFlyer(data.Path().string());
    // The order is fixed: InitSDK has to come before StartSDK.
    EXPECT_THROW(appsFlyer.StartSDK(), std::logic_error);
    appsFlyer.InitSDK("abcdefghijKLMNOPQRST12", "com.example.game");
    appsFlyer.StartSDK();

    for (const char* service : {"Flurry", "AppsFlyer"}) {
        const std::string text =
            testing_support::TempFolder::ReadAll(data / (std::string("analytics/") + service + ".jsonl"));
        // Both keys are searched for in both files, as raw text, so a key would be found under
        // whatever field name it was written.
        EXPECT_EQ(text.find("ABCDEFGHIJ0123456789"), std::string::npos);
        EXPECT_EQ(text.find("abcdefghijKLMNOPQRST12"), std::string::npos);
    }
    EXPECT_EQ(Lines(data / "analytics/Flurry.jsonl").back()["name"], "Late");
}

TEST(LocalAnalyticsTest, AServiceScriptedToFailThrowsAndWritesNothing) {
    testing_support::TempFolder data("analytics");
    local::LocalFacebookAppEvents facebook(data.Path().string());
    local::ScriptedOutcomes::Set(local::LocalFacebookAppEvents::kServiceName, "fail");
    // The failure arrives as an exception, so a caller has to be ready to catch it. The single
    // line found later shows that this call wrote nothing.
    EXPECT_THROW(facebook.LogAppEvent("Tap_Main", 1.0f, {}), std::runtime_error);
    local::ScriptedOutcomes::Clear();
    facebook.LogAppEvent("Tap_Main", std::nullopt, {});
    const auto lines = Lines(data / "analytics/Facebook.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    // A call without a value leaves the field out instead of writing null or 0.
    EXPECT_FALSE(lines[0].contains("valueToSum"));
}

TEST(LocalAnalyticsTest, AFullFileMakesWayForANewOneAndOnlyOneOldIsKept) {
    testing_support::TempFolder data("analytics");
    // The second argument is the limit in bytes for one file; twenty events are more than one such
    // file can hold.
    local::LocalGameAnalytics agent(data.Path().string(), 300);
    agent.Initialize();
    for (int i = 0; i < 20; ++i) agent.AddDesignEvent("Tap:Main:" + std::to_string(i), 1);
    EXPECT_LE(std::filesystem::file_size(data / "analytics/GameAnalytics.jsonl"), 300u);
    EXPECT_LE(std::filesystem::file_size(data / "analytics/GameAnalytics.old.jsonl"), 300u);
    EXPECT_EQ(Lines(data / "analytics/GameAnalytics.jsonl").back()["eventId"], "Tap:Main:19");
    // Counts the files in the folder: the current one and a single old one, however often the
    // limit was reached.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data / "analytics"), {}), 2);
}

}  // namespace

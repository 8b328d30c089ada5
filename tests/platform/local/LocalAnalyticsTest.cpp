#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../../engine/storage/TempFolder.h"
#include "local/LocalAnalytics.h"

using local::LocalAnalytics;

namespace {

std::vector<nlohmann::json> Lines(const std::string& file) {
    std::istringstream text(testing_support::TempFolder::ReadAll(file));
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(LocalAnalyticsTest, EachCallIsOneJsonLineOfItsService) {
    testing_support::TempFolder data("analytics");
    LocalAnalytics firebase("Firebase", data.Path().string());
    firebase.LogEvent("Level_Start", {{"Map", std::string("Map01")}, {"Level", 3.0}});
    firebase.SetUserProperty("Total_Coins", 120.0);
    firebase.LogError("Error", "bad \"quote\"\n");
    const auto lines = Lines(data / "analytics/Firebase.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["kind"], "event");
    EXPECT_EQ(lines[0]["name"], "Level_Start");
    EXPECT_EQ(lines[0]["params"]["Map"], "Map01");
    EXPECT_EQ(lines[0]["params"]["Level"], 3.0);
    EXPECT_EQ(lines[1]["value"], 120.0);
    EXPECT_EQ(lines[2]["message"], "bad \"quote\"\n");
    EXPECT_TRUE(lines[2].contains("time"));
}

TEST(LocalAnalyticsTest, AFullFileMakesWayForANewOneAndOnlyOneOldIsKept) {
    testing_support::TempFolder data("analytics");
    LocalAnalytics flurry("Flurry", data.Path().string(), 300);
    for (int i = 0; i < 20; ++i) flurry.LogEvent("Tap", {{"index", static_cast<double>(i)}});
    EXPECT_LE(std::filesystem::file_size(data / "analytics/Flurry.jsonl"), 300u);
    EXPECT_LE(std::filesystem::file_size(data / "analytics/Flurry.old.jsonl"), 300u);
    EXPECT_EQ(Lines(data / "analytics/Flurry.jsonl").back()["params"]["index"], 19.0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data / "analytics"), {}), 2);
}

}  // namespace

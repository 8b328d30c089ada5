#include <gtest/gtest.h>

#include "data/remote/GeneralConfig.h"
#include "engine/core/Log.h"

namespace {

TEST(BaseConfigTest, ConversionsTakeOnlyWhatTheySayAndGiveTheDefaultOtherwise) {
    for (const char* text : {"true", "True", "  TRUE \t", "tRuE"}) EXPECT_TRUE(BaseConfig::ConvertBool(text)) << text;
    for (const char* text : {"1", "yes", "", "true!", "t rue", "false"})
        EXPECT_FALSE(BaseConfig::ConvertBool(text)) << text;

    const std::pair<const char*, int> ints[] = {{"45", 45}, {" -5 ", -5}, {"+7", 7},          {"abc", 0}, {"4.5", 0},
                                                {"", 0},    {"0x10", 0},  {"99999999999", 0}, {"+-3", 0}, {"12abc", 0}};
    for (const auto& [text, value] : ints) EXPECT_EQ(BaseConfig::ConvertInt(text), value) << text;

    const std::pair<const char*, double> decimals[] = {{"1.25", 1.25}, {"-0.5", -0.5}, {"2", 2}, {"1e5", 0},
                                                       {"nan", 0},     {"abc", 0},     {"", 0}};
    for (const auto& [text, value] : decimals) EXPECT_DOUBLE_EQ(BaseConfig::ConvertDecimal(text), value) << text;
}

TEST(GeneralConfigTest, PayloadsSetTheVariantUntilTheFirstOneThatDoesNotParse) {
    auto experiments = GeneralConfig::ConvertExperiments(R"([
        {"id": "experiment_tutor", "groupKey": "b", "isActive": true, "index": 5,
         "payload": "{\"isActive\": false, \"index\": 2}"},
        {"id": "empty", "isActive": true, "index": 4, "payload": ""},
        {"id": "broken", "isActive": true, "index": 3, "payload": "{isActive"},
        {"id": "after", "isActive": true, "index": 1, "payload": "{\"isActive\": false, \"index\": 0}"}
    ])");
    ASSERT_TRUE(experiments);
    GeneralConfig::ConvertExperimentsPayload(*experiments);
    const auto& list = *experiments;
    EXPECT_FALSE(list[0].isActive);
    EXPECT_EQ(list[0].index, 2) << "the payload wins over the list element";
    EXPECT_EQ(list[0].structuredPayload.index, 2);
    EXPECT_TRUE(list[1].isActive) << "an empty payload says nothing";
    EXPECT_EQ(list[1].index, 4);
    EXPECT_EQ(list[2].index, 3);
    EXPECT_TRUE(list[3].isActive) << "the step ended at the broken payload";
    EXPECT_EQ(list[3].index, 1);
}

TEST(GeneralConfigTest, UnreadableJsonIsLoggedAndGivesNone) {
    std::vector<std::string> lines;
    engine::Log::SetListener([&](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(GeneralConfig::ConvertAdConfiguration("{\"interstitialRatio\": \"lots\"}"), std::nullopt);
    EXPECT_EQ(GeneralConfig::ConvertExperiments("{\"id\": 1}"), std::nullopt);
    EXPECT_EQ(GeneralConfig::ConvertExperiments(""), std::nullopt);
    engine::Log::SetListener(nullptr);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("GeneralConfig: ConvertAdConfiguration failed with reason: ")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("GeneralConfig: ConvertExperiments failed with reason: ")) << lines[1];
}

}  // namespace

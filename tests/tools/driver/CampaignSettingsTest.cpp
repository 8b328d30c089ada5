#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/Campaign.h"
#include "driver/Driver.h"

namespace {

driver::CampaignSettings Parse(std::vector<std::string> args) {
    return driver::CampaignSettings::Parse(driver::Command{"campaign", std::move(args), "test.play", 1});
}

TEST(CampaignSettingsTest, OneMapStartsAtTheStatedExperience) {
    const auto settings = Parse({"4", "coins=66003", "diamonds=12", "level=23", "xp=410", "pace=1"});
    EXPECT_EQ(settings.map, 4);
    EXPECT_EQ(settings.coins, 66003);
    EXPECT_EQ(settings.diamonds, 12);
    EXPECT_EQ(settings.experienceLevel, 23);
    EXPECT_EQ(settings.experiencePoints, 410);
    // Without a level the save's experience stands.
    EXPECT_EQ(Parse({"4"}).experienceLevel, 0);
}

TEST(CampaignSettingsTest, RefusesExperienceThatNoPlayerCouldHave) {
    const std::vector<std::vector<std::string>> refused = {
        {"level=5"},        // the whole game starts from a new save
        {"3", "xp=100"},    // points towards no stated level
        {"3", "level=0"},   // levels start at 1
        {"3", "level=-2"},  // nor a negative count
    };
    for (const auto& args : refused) EXPECT_THROW(Parse(args), driver::CommandFailed) << args.back();
}

}  // namespace

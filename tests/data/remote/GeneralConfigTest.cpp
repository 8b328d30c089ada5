/*
 * Feeds literal remote text to the static converters of the configuration classes and compares the
 * typed results, with no scene or service involved. Scalars fall back to a default, while the JSON
 * converters return an optional that is empty when the text can't be read, so the cases assert it
 * before indexing. Experiments take two calls in order, because the payload step edits the list
 * that the first call returned. The log listener and the asset root are process-wide state that
 * two of the cases set.
 */
#include <gtest/gtest.h>

#include "data/maps/MapRequirementsInfo.h"
#include "data/remote/GeneralConfig.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

using namespace data;
using namespace commerce;

namespace {

// The scalar conversions have no way to report failure: a caller can't tell a sent "0" from "abc",
// as both give 0.
TEST(BaseConfigTest, ConversionsTakeOnlyWhatTheySayAndGiveTheDefaultOtherwise) {
    // Case and surrounding blanks are ignored, but the rest must be the whole word: "true!" and "t
    // rue" below are false, and so are "1" and "yes".
    for (const char* text : {"true", "True", "  TRUE \t", "tRuE"}) EXPECT_TRUE(BaseConfig::ConvertBool(text)) << text;
    for (const char* text : {"1", "yes", "", "true!", "t rue", "false"})
        EXPECT_FALSE(BaseConfig::ConvertBool(text)) << text;

    // No prefix is salvaged ("12abc" gives 0, not 12), and a number too large for an int gives 0
    // instead of being clamped or wrapped.
    const std::pair<const char*, int> ints[] = {{"45", 45}, {" -5 ", -5}, {"+7", 7},          {"abc", 0}, {"4.5", 0},
                                                {"", 0},    {"0x10", 0},  {"99999999999", 0}, {"+-3", 0}, {"12abc", 0}};
    for (const auto& [text, value] : ints) EXPECT_EQ(BaseConfig::ConvertInt(text), value) << text;

    // Plain decimal notation only: "1e5" gives 0, not 100000.
    const std::pair<const char*, double> decimals[] = {{"1.25", 1.25}, {"-0.5", -0.5}, {"2", 2}, {"1e5", 0},
                                                       {"nan", 0},     {"abc", 0},     {"", 0}};
    for (const auto& [text, value] : decimals) EXPECT_DOUBLE_EQ(BaseConfig::ConvertDecimal(text), value) << text;
}

TEST(GeneralConfigTest, PayloadsSetTheVariantUntilTheFirstOneThatDoesNotParse) {
    // Each payload is JSON text inside JSON, so its quotes are escaped for the outer document and
    // it needs a second parse.
    auto experiments = GeneralConfig::ConvertExperiments(R"([
        {"id": "experiment_tutor", "groupKey": "b", "isActive": true, "index": 5,
         "payload": "{\"isActive\": false, \"index\": 2}"},
        {"id": "empty", "isActive": true, "index": 4, "payload": ""},
        {"id": "broken", "isActive": true, "index": 3, "payload": "{isActive"},
        {"id": "after", "isActive": true, "index": 1, "payload": "{\"isActive\": false, \"index\": 0}"}
    ])");
    ASSERT_TRUE(experiments);
    // Edits the elements in place and in order. Index 5 becomes 2, the empty payload is passed
    // over, and "{isActive" stops the walk, so the last element keeps 1 although its own payload
    // says 0.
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
    // The listener holds a reference to the local vector, so it has to be cleared before the test
    // returns. The checks in between are EXPECTs because a failing ASSERT would leave early and
    // skip that.
    engine::Log::SetListener([&](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(GeneralConfig::ConvertAdConfiguration("{\"interstitialRatio\": \"lots\"}"), std::nullopt);
    EXPECT_EQ(GeneralConfig::ConvertExperiments("{\"id\": 1}"), std::nullopt);
    EXPECT_EQ(GeneralConfig::ConvertExperiments(""), std::nullopt);
    engine::Log::SetListener(nullptr);
    // One line per failed call, in call order, which is what lets the lines below be matched by
    // index.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("GeneralConfig: ConvertAdConfiguration failed with reason: ")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("GeneralConfig: ConvertExperiments failed with reason: ")) << lines[1];
}

}  // namespace

namespace {

TEST(GeneralConfigTest, ModifierListsReadEnumsByNumberOrNameAndAMistypeDropsTheList) {
    // The number 2 is read against the field's own enum: as a main target it is Order, as an
    // additional target NoDisposal.
    const auto levels = GeneralConfig::ConvertLevelInfoListModifiers(R"([{"mapID": 2, "levelInfoModifiers": [
        {"levelID": 3, "customerExtra": 2, "targetGroups": [{"target": "Customer", "targetValue": 12},
                                                            {"target": 2, "additionalTargets": ["NoBurn", 2]}]}]}])");
    ASSERT_TRUE(levels);
    const auto& groups = (*levels)[0].levelInfoModifiers.at(0).targetGroups;
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].target, level::MainTarget::Customer);
    EXPECT_EQ(groups[1].target, level::MainTarget::Order);
    EXPECT_EQ(groups[1].additionalTargets, (std::vector<level::SecondaryTarget>{level::SecondaryTarget::NoBurn,
                                                                                level::SecondaryTarget::NoDisposal}));

    const auto economy = GeneralConfig::ConvertMapEconomyModifiers(
        R"([{"mapID": 3, "upgradePriceModifier": {"itemPriceMultiplier": 1.5}}])");
    ASSERT_TRUE(economy);
    EXPECT_FLOAT_EQ((*economy)[0].upgradePriceModifier.itemPriceMultiplier, 1.5f);
    // A multiplier missing from the JSON stays at 1, which leaves a price unchanged.
    EXPECT_FLOAT_EQ((*economy)[0].upgradePriceModifier.slotPriceMultiplier, 1.0f);
    // One mistyped field empties the whole result, not just the element that holds it.
    EXPECT_EQ(GeneralConfig::ConvertMapEconomyModifiers(R"([{"mapID": "three"}])"), std::nullopt);
    EXPECT_EQ(GeneralConfig::ConvertLevelInfoListModifiers(R"([{"mapID": 1, "levelInfoModifiers": 5}])"), std::nullopt);
}

}  // namespace

namespace {

TEST(GeneralConfigTest, CampaignsBecomeProductOffersByTypeAndOneBadElementDropsTheList) {
    engine::Assets::SetRoot(std::string(GRILLMONT_SOURCE_DIR) + "/assets");
    const MapRequirementsInfo* maps = MapRequirementsInfo::Instance();
    ASSERT_NE(maps, nullptr);
    // The payload comes as an object in the first campaign, as text holding JSON in the second,
    // and not at all in the third.
    const auto campaigns = GeneralConfig::ConvertCampaigns(R"([
        {"id": "weekend", "type": "inAppCampaign", "isActive": true, "startDate": "2026-12-24T00:00:00",
         "payload": {"productID": "coins_2", "discountRatio": 0.3,
                     "moneyValue": {"rewards": [{"type": "Coin", "amount": 500}, {"type": 1, "amount": 5}]}}},
        {"id": "map", "type": "inGameCampaign", "payload": "{\"productID\": \"Map03\", \"headerKey\": \"Map/Offer\"}"},
        {"id": "later", "type": "somethingNew", "spriteNames": ["a", "b"]}
    ])");
    ASSERT_TRUE(campaigns);
    ASSERT_EQ(campaigns->size(), 3u);
    // The list owns the campaigns through base pointers, so the cast shows which type was built
    // and the raw pointer is good only while the list lives.
    auto* weekend = dynamic_cast<ProductCampaignData*>((*campaigns)[0].get());
    ASSERT_NE(weekend, nullptr);
    EXPECT_EQ(weekend->CampaignUIMenuType, CampaignUIMenu::Campaign);
    EXPECT_EQ(weekend->productID, "coins_2");
    EXPECT_FLOAT_EQ(weekend->discountRatio, 0.3f);
    EXPECT_EQ(weekend->moneyValue.ToString(), MoneyValue({CurrencyReward(MoneyType::Coin, 500, false, false),
                                                          CurrencyReward(MoneyType::Diamond, 5, false, false)})
                                                  .ToString());
    EXPECT_EQ(weekend->startDate, engine::Date(2026, 12, 24));
    EXPECT_TRUE(weekend->isActive);

    auto* map = dynamic_cast<ProductCampaignData*>((*campaigns)[1].get());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->CampaignUIMenuType, CampaignUIMenu::InGameProduct);
    EXPECT_EQ(map->headerKey, "Map/Offer");
    // This payload names no money value. The rewards come from the product ID: "Map03" leads to
    // the coins and diamonds of map 3, looked up here in the same table instead of being written
    // out.
    ASSERT_TRUE(map->moneyValue.rewards);
    EXPECT_EQ(
        *map->moneyValue.rewards,
        (std::vector<CurrencyReward>{CurrencyReward(MoneyType::Coin, maps->GetCoinByMapID(3), false, false),
                                     CurrencyReward(MoneyType::Diamond, maps->GetDiamondByMapID(3), false, false)}));

    // An unknown type is kept as a plain campaign with its common fields, so a new type doesn't
    // cost the rest of the list.
    EXPECT_EQ(dynamic_cast<ProductCampaignData*>((*campaigns)[2].get()), nullptr);
    EXPECT_EQ((*campaigns)[2]->spriteNames, (std::vector<std::string>{"a", "b"}));

    // The first element would be accepted alone, as the unknown type above was. The second one
    // empties the result.
    EXPECT_EQ(GeneralConfig::ConvertCampaigns(R"([{"type": "somethingNew"}, {"type": "inAppCampaign"}])"), std::nullopt)
        << "a product campaign without a payload";
    EXPECT_EQ(GeneralConfig::ConvertCampaigns(R"([{"type": "inAppCampaign", "payload": "{bad"}])"), std::nullopt);
    EXPECT_EQ(GeneralConfig::ConvertCampaigns(R"([{"startDate": "soon"}])"), std::nullopt);
}

}  // namespace

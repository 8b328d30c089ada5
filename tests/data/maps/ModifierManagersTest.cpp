// The remote level and map-economy changes as the managers keep them: cached in the save for the
// next start, first match wins, and remote texts read into the records.

#include <gtest/gtest.h>

#include "../../engine/storage/TempFolder.h"
#include "data/levels/LevelInfoListModifierManager.h"
#include "data/maps/MapEconomyModifierManager.h"
#include "data/remote/GeneralConfig.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/storage/Preferences.h"

using namespace data;
using testing_support::TempFolder;

namespace {

// Map 2 appears twice, with different fields in each entry, to show which entry is used for prices
// and which for requirements. Map 9 names no price modifier at all.
constexpr char kEconomy[] = R"([
  {"mapID": 2, "upgradePriceModifier": {"itemPriceMultiplier": 1.5}},
  {"mapID": 2, "mapRequirements": {"RequiredCoin": 900, "mapIndex": 2}, "upgradePriceModifier": {"slotPriceMultiplier": 3}},
  {"mapID": 9, "mapRequirements": {"RequiredCoin": 1}}
])";

// Repeats occur on both levels: map 1 is listed twice, and its first entry lists level 2 twice.
// Map 3 comes without a list of level modifiers.
constexpr char kLevels[] = R"([
  {"mapID": 1, "levelInfoModifiers": [
    {"levelID": 2, "customerExtra": -1, "targetGroups": [{"target": "Order", "targetValue": 9, "starDifficulty": 2}]},
    {"levelID": 2, "customerExtra": 5}]},
  {"mapID": 1, "levelInfoModifiers": [{"levelID": 3}]},
  {"mapID": 3}
])";

// Keeps one preferences folder open for the whole test while scenes come and go, so what one
// manager saves is there for the next one.
class ModifierManagersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::SetQuiet(true);
        engine::Assets::SetRoot(std::string(GRILLMONT_SOURCE_DIR) + "/assets");
        ASSERT_EQ(engine::Preferences::Open(folder.Path().string()), engine::Preferences::OpenResult::Opened);
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Preferences::Close();
    }

    // A manager in a fresh scene, started as at a scene load.
    template <class T>
    T& Start() {
        // The new scene takes the place of the old one, which destroys the earlier manager.
        // References from a previous call must not be used after this, and whatever the new
        // manager knows comes from the save.
        scene = std::make_unique<engine::Scene>("Test");
        scene->Activate();
        auto& manager = scene->Root().AddChild("Manager").Add<T>();
        engine::Engine::Frame(1.0 / 60);
        return manager;
    }

    TempFolder folder{"modifiers"};
    std::unique_ptr<engine::Scene> scene;
};

// The same changes are followed along three paths: into the manager's lookup, into the shared map
// table, and through the save into a manager started later.
TEST_F(ModifierManagersTest, EconomyChangesReachTheMapTableAndTheNextStart) {
    const auto modifiers = GeneralConfig::ConvertMapEconomyModifiers(kEconomy);
    ASSERT_TRUE(modifiers);
    auto& first = Start<MapEconomyModifierManager>();
    EXPECT_EQ(first.GetUpgradePriceModifier(2), nullptr);
    first.MapEconomyModifiersChanged(modifiers);

    const auto* prices = first.GetUpgradePriceModifier(2);
    ASSERT_TRUE(prices);
    EXPECT_FLOAT_EQ(prices->itemPriceMultiplier, 1.5f);
    // The first entry for map 2 sets only the item multiplier. The slot multiplier of 3 stands in
    // the second entry and is not merged in, so it stays at the default 1.
    EXPECT_FLOAT_EQ(prices->slotPriceMultiplier, 1.0f);
    // An entry without a price modifier still answers with one, made of default values. Only a map
    // that is not listed gives null.
    EXPECT_TRUE(first.GetUpgradePriceModifier(9));
    const MapRequirementsInfo& table = *MapRequirementsInfo::Instance();
    EXPECT_EQ(table.GetCoinByMapID(2), 900);  // the last modifier of a map writes its row
    // The remote text names no star count, and the row takes the record's default 0: fields left
    // out of the text overwrite the row too.
    EXPECT_EQ(table.GetStarByMapID(2), 0);
    EXPECT_EQ(table.GetMapIndexByMapID(2), 2);

    auto& next = Start<MapEconomyModifierManager>();
    EXPECT_FLOAT_EQ(next.GetUpgradePriceModifier(2)->itemPriceMultiplier, 1.5f);
    // Passing no modifiers clears the saved copy as well as the list in memory, which is why the
    // manager started next finds nothing either.
    next.MapEconomyModifiersChanged(std::nullopt);
    EXPECT_EQ(next.GetUpgradePriceModifier(2), nullptr);
    EXPECT_EQ(Start<MapEconomyModifierManager>().GetUpgradePriceModifier(2), nullptr);
}

TEST_F(ModifierManagersTest, LevelOverridesAreCachedAndTheFirstMatchWins) {
    const auto modifiers = GeneralConfig::ConvertLevelInfoListModifiers(kLevels);
    ASSERT_TRUE(modifiers);
    // This manager only has to store the modifiers. The checks run on a second one, so they read
    // what came back from the save.
    Start<LevelInfoListModifierManager>().LevelInfoListModifiersChanged(modifiers);

    auto& manager = Start<LevelInfoListModifierManager>();
    const auto* level = manager.GetLevelInfoListModifier(1, 2);
    // Level 2 has two overrides in map 1, and the first, with -1 extra customers, is the one
    // returned. The time multiplier is missing from the text and stays at 1.
    ASSERT_TRUE(level);
    EXPECT_EQ(level->customerExtra, -1);
    EXPECT_FLOAT_EQ(level->customerTimeMultiplier, 1.0f);
    ASSERT_EQ(level->targetGroups.size(), 1u);
    EXPECT_EQ(level->targetGroups[0].target, level::MainTarget::Order);
    // In the text the target is given by name and the difficulty by number: 2 reads as VeryHard.
    EXPECT_EQ(level->targetGroups[0].starDifficulty, level::StarDifficulty::VeryHard);
    EXPECT_EQ(manager.GetLevelInfoListModifier(1, 3), nullptr);  // only the map's first entry counts
    // A listed map without level modifiers and a map that is not listed both give null, so callers
    // need only one check.
    EXPECT_EQ(manager.GetLevelInfoListModifier(3, 1), nullptr);
    EXPECT_EQ(manager.GetLevelInfoListModifier(2, 2), nullptr);
}

}  // namespace

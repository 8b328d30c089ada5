/*
 * Builds small scenes from XML text and checks which of their children are switched on once the
 * upgrade data is in place. Two tests cover a group of machines, where the slot's level picks how
 * many are open and how long they take; the third covers one item that waits for a level. Each
 * test sets its data first and then builds the scene, because the build runs a frame with that
 * data, and reads the outcome from the active flags of named children.
 */
#include "../../kitchen/stations/StationFixture.h"
#include "data/records/LevelUnlockInfo.h"
#include "kitchen/stations/PreparedItemCell.h"
#include "world/upgrades/LevelBasedUpgrader.h"
#include "world/upgrades/SlotUpgrader.h"

namespace world {
namespace {

// A group of four cookers, and a biscuit jar that opens with level 6.
constexpr const char* kGroup = R"(
<Object name="Cookers" size="800 200">
  <SlotUpgrader slotType="Cooker_1"/>
  <Object name="M0"><Slot/><Object name="Lock"/><Object name="Place"><Object name="Cell"><Image/><PreparedItemCell/></Object></Object></Object>
  <Object name="M1"><Slot/><Object name="Lock"/><Object name="Place"><Object name="Cell"><Image/><PreparedItemCell/></Object></Object></Object>
  <Object name="M2"><Slot/><Object name="Lock"/><Object name="Place"><Object name="Cell"><Image/><PreparedItemCell/></Object></Object></Object>
  <Object name="M3"><Slot/><Object name="Lock"/><Object name="Place"><Object name="Cell"><Image/><PreparedItemCell/></Object></Object></Object>
</Object>)";
constexpr const char* kJar = R"(
<Object name="Biscuits"><LevelBasedUpgrader foodTypeID="ReadyToServe_0"/>
  <Object name="JarLock"/><Object name="Jar"/>
</Object>)";

class SlotUpgraderTest : public kitchen::testing::StationTest {
protected:
    engine::Object& BuildGroup(const char* xml) {
        auto& built = engine::SceneFiles::Build(engine::ParseXml(xml, "group"), At("Level"));
        Frame();
        return built;
    }
    // Place and Lock are read apart, since a group that upgrades differently has both on.
    static bool Working(const engine::Object& machine) { return machine.Find("Place")->ActiveSelf(); }
    static bool Locked(const engine::Object& machine) { return machine.Find("Lock")->ActiveSelf(); }
    // The map's progress: stars on the first `passed` levels.
    void SetProgress(int passed) {
        // A new record on each call, so no stars stay from an earlier case; `passed` must not
        // exceed the 40 entries.
        auto& unlock = map->levelUnlockInfo.emplace();
        unlock.LevelStars.assign(40, 0);
        for (int i = 0; i < passed; ++i) unlock.LevelStars[static_cast<size_t>(i)] = 1;
    }
    void SetUnlockLevel(int level) {
        data::LevelBasedInfoItem row;
        row.ItemType = Kind("ReadyToServe_0");
        row.itemValue = level;
        map->levelBasedUpgradeMap.emplace()[row.ItemType] = row;
    }
};

TEST_F(SlotUpgraderTest, TheLevelUnlocksTheLastMachinesAndGivesTheirStationsTheTime) {
    // Level 2 reads the second entry of each list: two places and a time of 8, so M2 and M3 open
    // while M0 and M1 stay locked.
    SetSlot(kitchen::SlotType::Cooker_1, 2, {1, 2, 3, 4}, {10, 8, 6, 4});
    auto& group = BuildGroup(kGroup);
    const bool expected[] = {false, false, true, true};
    for (size_t i = 0; i < 4; ++i) {
        const auto& machine = *group.Find("M" + std::to_string(i));
        EXPECT_EQ(Working(machine), expected[i]) << i;
        EXPECT_EQ(Locked(machine), !expected[i]) << i;
        EXPECT_EQ(machine.FindInChildren<kitchen::PreparedItemCell>(true)->preparationTime, 8);
    }
    EXPECT_EQ(group.Get<SlotUpgrader>()->CellList().size(), 4u);  // locked ones included
    SetSlot(kitchen::SlotType::Cooker_1, 2, {1, 5, 3, 4}, {10, 8, 6, 4});
    // The group was built from the earlier lists, so the new ones are applied by hand: level 2 now
    // gives five places for four machines.
    group.Get<SlotUpgrader>()->ArrangeMachineActivations(true);
    EXPECT_TRUE(Working(*group.Find("M0")));  // more places than machines opens them all
}

TEST_F(SlotUpgraderTest, AGroupThatUpgradesDifferentlyKeepsItsMachinesAndTakesTheTime) {
    SetSlot(kitchen::SlotType::Cooker_1, 3, {1, 1, 1, 1}, {10, 8, 6, 4});
    std::string xml = kGroup;
    // 35 is the length of the text searched for, so the two must change together or the XML
    // breaks.
    xml.replace(xml.find("<SlotUpgrader slotType=\"Cooker_1\"/>"), 35,
                "<SlotUpgrader slotType=\"Cooker_1\" isSlotUpgradesDifferently=\"true\"/>");
    auto& group = BuildGroup(xml.c_str());
    EXPECT_TRUE(Working(*group.Find("M0")));
    EXPECT_TRUE(Locked(*group.Find("M0")));  // as the scene has it
    EXPECT_EQ(group.Get<SlotUpgrader>()->ItemPreparationTime(), 6);
}

TEST_F(SlotUpgraderTest, AFoodItemAppearsFromTheLevelThatBringsIt) {
    struct Case {
        const char* what;
        int unlockLevel;
        int passed;
        bool locked;
    };
    // Five stars reach level 6 and four do not. Level -1 stays locked even with all 40 stars, and
    // 0 here means no table at all, which leaves the jar open.
    for (const Case c : {Case{"not reached", 6, 4, true}, Case{"reached", 6, 5, false}, Case{"never", -1, 40, true},
                         Case{"no row", 0, 0, false}}) {
        SCOPED_TRACE(c.what);
        SetProgress(c.passed);
        if (c.unlockLevel != 0)
            SetUnlockLevel(c.unlockLevel);
        else
            map->levelBasedUpgradeMap.reset();
        auto& jar = BuildGroup(kJar);
        jar.Get<LevelBasedUpgrader>()->Upgrade();
        EXPECT_EQ(jar.Find("JarLock")->ActiveSelf(), c.locked);
        EXPECT_EQ(jar.Find("Jar")->ActiveSelf(), !c.locked);
        EXPECT_EQ(controller->LevelBasedUpgradables().size(), 1u);
        // The jar has to be gone before the next case, which again expects exactly one upgradable.
        engine::Destroy(jar);
        Frame();
        EXPECT_TRUE(controller->LevelBasedUpgradables().empty());  // a level start must not reach it
    }
}

}  // namespace
}  // namespace world

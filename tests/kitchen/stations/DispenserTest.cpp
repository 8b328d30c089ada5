/*
 * Checks the dispensers, which create food in the cells of a group when pressed. Some tests press
 * through the input with Tap, others call OnTap on the station directly, and then they look at
 * which places hold an item. The number of open places and the preparation time come from the
 * slot's row, which SetSlot changes and Upgrade applies. The remaining tests cover the flip book
 * that runs beside a slow dispenser and the tutorial steps that close the others.
 */
#include "StationFixture.h"
#include "engine/core/Log.h"
#include "kitchen/stations/BurnableItemCell.h"
#include "kitchen/stations/LavasAnimator.h"
#include "kitchen/stations/SlotPreparedOneTapCell.h"
#include "kitchen/stations/SwipeListener.h"
#include "kitchen/stations/UpgradableOneTapCells.h"
#include "world/upgrades/SlotUpgrader.h"

namespace kitchen::testing {
namespace {

constexpr const char* kLeftGrill = "Level/Grills/Left/Place";
constexpr const char* kRightGrill = "Level/Grills/Right/Place";

using DispenserTest = StationTest;

TEST_F(DispenserTest, APressFillsOnePlaceFromTheLastAndQuickPressesCountOnce) {
    auto& deck = At("Level/Deck");
    Tap(deck);
    Tap(deck);  // within 0.1 s of the first
    // Moves time on by 0.1 s, so that the third press counts on its own.
    Steps(1);
    // One item for the two quick presses, and it lies in the last place of the group, the right
    // one.
    EXPECT_NE(ItemIn(kRightGrill), nullptr);
    EXPECT_EQ(ItemIn(kLeftGrill), nullptr);
    Tap(deck);
    Steps(1);
    EXPECT_NE(ItemIn(kLeftGrill), nullptr);
}

TEST_F(DispenserTest, LockedMachinesAreNeverFilledAndAnUpgradeOpensThem) {
    // Each list has one value per level: the first holds how many machines are open, the second
    // the preparation time. Level 1 opens one machine, level 2 opens two and cooks in 9 s.
    SetSlot(SlotType::Cooker_0, 1, {1, 2, 2, 3}, {10, 9, 8, 7});
    auto& deck = Station<DeckUpgradableOneTapCell>("Level/Deck");
    deck.Upgrade();
    EXPECT_TRUE(At("Level/Grills/Left/Lock").ActiveSelf());
    EXPECT_FALSE(At(kLeftGrill).ActiveSelf());
    deck.OnTap();
    // The right grill is full now and the left one is locked, so this press finds no place and
    // must not fill the locked one.
    deck.OnTap();
    EXPECT_NE(ItemIn(kRightGrill), nullptr);
    EXPECT_EQ(ItemIn(kLeftGrill), nullptr);
    SetSlot(SlotType::Cooker_0, 2, {1, 2, 2, 3}, {10, 9, 8, 7});
    deck.Upgrade();
    EXPECT_FALSE(At("Level/Grills/Left/Lock").ActiveSelf());
    EXPECT_EQ(Station<BurnableItemCell>(kLeftGrill).preparationTime, 9);
    deck.OnTap();
    EXPECT_NE(ItemIn(kLeftGrill), nullptr);
    EXPECT_NE(deck.GetPrefabName().find("Food_0"), std::string::npos);  // either upgrade name reaches it
    EXPECT_NE(deck.GetPrefabName().find("Cooker_0"), std::string::npos);
}

TEST_F(DispenserTest, APressWhileAnItemIsPickedIsDropped) {
    auto& halloumi = Spawn("Food_0");
    // Set by hand to stand for a pick that is still going on.
    DragAndDropItem::draggedItem = &halloumi;
    Tap(At("Level/Deck"));
    Steps(1);
    EXPECT_EQ(ItemIn(kRightGrill), nullptr);
    // The dropped press must not leave the lock set, or the dispenser would ignore later presses
    // as well.
    EXPECT_FALSE(Station<OneTapCell>("Level/Deck").TapLock());
}

TEST_F(DispenserTest, PreparedDispenserFillsEveryBowlWhenItsTimeIsUp) {
    auto& heater = Station<SlotPreparedOneTapCell>("Level/Heater");
    auto& steam = Station<LavasAnimator>("Level/Heater/Steam");
    heater.OnTap();
    EXPECT_TRUE(heater.IsPreparing());
    EXPECT_TRUE(steam.IsRolling());
    // 30 steps are 3 s. As 2 s are left afterwards, the whole time is 5 s; a second press that
    // started it anew would leave 5.
    Steps(30);
    heater.OnTap();  // ignored while preparing
    EXPECT_NEAR(heater.waitingTimeLeft, 2, 0.01f);
    // 51 steps in all, one more than the fifty tenths of 5 s.
    Steps(21);
    EXPECT_FALSE(heater.IsPreparing());
    EXPECT_FALSE(steam.IsRolling());
    // One press fills both bowls together, where the deck fills a single place per press.
    EXPECT_NE(ItemIn("Level/Bowls/Bowl1/Place"), nullptr);
    EXPECT_NE(ItemIn("Level/Bowls/Bowl2/Place"), nullptr);
}

TEST_F(DispenserTest, PreparedDispenserWithoutASlotTimePreparesInOneStep) {
    // The time is 0 at every level. The dispenser still goes through a preparation, which ends
    // with the next step.
    SetSlot(SlotType::Heater, 1, {2, 2, 2, 2}, {0, 0, 0, 0});
    auto& heater = Station<SlotPreparedOneTapCell>("Level/Heater");
    heater.Upgrade();
    heater.OnTap();
    Steps(1);
    EXPECT_NE(ItemIn("Level/Bowls/Bowl2/Place"), nullptr);
}

TEST_F(DispenserTest, ADispenserWithoutAGroupKeepsItsSlotAndHasNoCells) {
    // Clears errors counted earlier, so that the single one expected below can only come from
    // building this dispenser.
    engine::Log::ResetCounts();
    auto& lone = engine::SceneFiles::Build(
        engine::ParseXml(
            R"(<Object name="Lone" size="50 50"><Image/><OneTapCell slotType="FoodDeck" foodTypeID="Food_2"/></Object>)",
            "lone"),
        *controller->GetObject().Parent());
    Frame();
    auto* dispenser = lone.Get<OneTapCell>();
    EXPECT_EQ(dispenser->slotType, SlotType::FoodDeck);
    EXPECT_TRUE(dispenser->CellList().empty());
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    // With no cells to fill, creating an item gives an empty result and does not fail.
    EXPECT_TRUE(dispenser->CreateTheItemInSuitableCell().empty());

    auto& filler = engine::SceneFiles::Build(engine::ParseXml(R"(<Object name="Filler" size="50 50"><Image/>
      <OneTapCell slotType="FoodDeck" foodTypeID="Food_2" targetSlotToFill="/Canvas/Level/Slices"/></Object>)",
                                                              "filler"),
                                             *controller->GetObject().Parent());
    Frame();
    // The path in targetSlotToFill supplies the cells that the first dispenser lacks. The press
    // then fills the second of the two trays, again from the last.
    EXPECT_EQ(filler.Get<OneTapCell>()->CellList().size(), 2u);
    filler.Get<OneTapCell>()->OnTap();
    EXPECT_NE(ItemIn("Level/Slices/Tray2/Place"), nullptr);
}

TEST_F(DispenserTest, FlipBookWithoutFramesEndsAndOneWithFramesRunsInRealTime) {
    auto& steam = Station<LavasAnimator>("Level/Heater/Steam");
    // A copy, so that the frames can be put back after the station's own list is cleared.
    const auto frames = steam.rollFrames;
    steam.rollFrames.clear();
    steam.StartSpriteAnimation();
    Frame();
    // With no picture to show, the animation has to end by itself, or the station would count as
    // rolling for good.
    EXPECT_FALSE(steam.IsRolling());
    steam.rollFrames = frames;
    steam.StartSpriteAnimation();
    // Game time stands still from here on, so a changed picture proves that the frames follow real
    // time.
    engine::Time::SetScale(0);
    Frame(7);  // 0.1 s of real time a frame at 10 frames a second
    EXPECT_EQ(At("Level/Heater/Steam").Get<engine::Image>()->sprite.value, "ferry/eggs");
}

}  // namespace
}  // namespace kitchen::testing

namespace kitchen::testing {
namespace {

TEST_F(DispenserTest, ATutorialStepOpensOnlyItsDispenserBoardOrSpitAndTheRestoreOpensThemAll) {
    auto pressable = [this](const char* path) { return At(path).Get<engine::Image>()->raycastTarget; };
    // The spit is worked by a swipe, so its listener being enabled is what tells whether it is
    // open, not an image.
    auto swipeable = [this] { return Station<SwipeListener>("Level/Doner/Spit").Enabled(); };
    tutorial::GameTutorialManager::OnTutorialize.Raise(Kind("Drink_0"), SlotType::OneTapCell, true);
    EXPECT_TRUE(pressable("Level/TeaMachine"));
    EXPECT_FALSE(pressable("Level/Deck"));
    EXPECT_FALSE(pressable("Level/Boards/Board/Place/Cell"));
    EXPECT_FALSE(swipeable());
    tutorial::GameTutorialManager::OnTutorialize.Raise(Kind("Food_2"), SlotType::FoodDeck, true);
    EXPECT_TRUE(swipeable());
    // This step follows the last one without a restore between them. It has to close the tea
    // machine that the earlier step had opened.
    EXPECT_FALSE(pressable("Level/TeaMachine"));
    // With the flag false, all four are open again, whichever step closed them.
    tutorial::GameTutorialManager::OnTutorialize.Raise(Kind("Garbage_9"), SlotType::None, false);
    EXPECT_TRUE(pressable("Level/TeaMachine"));
    EXPECT_TRUE(pressable("Level/Deck"));
    EXPECT_TRUE(pressable("Level/Boards/Board/Place/Cell"));
    EXPECT_TRUE(swipeable());
}

}  // namespace
}  // namespace kitchen::testing

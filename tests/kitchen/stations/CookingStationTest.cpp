/*
 * Checks the stations that cook food and let it burn. An item is spawned and offered through
 * PlaceItemForCells, which starts the countdown if the station takes it; Steps then moves time on
 * in tenths of a second. Food goes from raw to prepared to burnt, and the tests vary what changes
 * that path: the slot time, boosts, the tutorial, a pause, a reset and the contents of a pan. A
 * station that is used again within a test is flushed after its item is removed.
 */
#include "StationFixture.h"
#include "kitchen/plates/PlateCell.h"
#include "kitchen/stations/BarbequeCell.h"
#include "kitchen/stations/BurnableItem.h"
#include "kitchen/stations/TeaPotCell.h"

namespace kitchen::testing {
namespace {

constexpr const char* kLeftGrill = "Level/Grills/Left/Place";
constexpr const char* kRightGrill = "Level/Grills/Right/Place";

class CookingStationTest : public StationTest {
protected:
    BarbequeCell& Grill(const char* root = kLeftGrill) { return Station<BarbequeCell>(root); }
    // Lays a new halloumi on a grill as a dispenser would.
    BurnableItem& Lay(const char* root = kLeftGrill) {
        auto& item = Spawn<BurnableItem>("Food_0");
        // A refusal is reported here, where it happens, and not only later as food that never gets
        // cooked.
        EXPECT_TRUE(Grill(root).PlaceItemForCells(&item));
        return item;
    }
    bool ClockShown() const { return At("Level/Grills/Left/Place/Clock").ActiveSelf(); }
    bool BurnClockShown() const { return At("Level/Grills/Left/Place/BurnClock").ActiveSelf(); }
};

TEST_F(CookingStationTest, CooksForTheSlotTimeInWholeStepsThenUnlocksTheItem) {
    EXPECT_EQ(Grill().preparationTime, 10);  // from the slot row at level 1
    auto& halloumi = Lay();
    EXPECT_TRUE(halloumi.RaycastLock());
    EXPECT_TRUE(ClockShown());
    // 99 steps are 9.9 s, just short of the 10 s.
    Steps(99);
    EXPECT_FALSE(halloumi.isPrepared);
    Steps(1);  // a 10 s countdown of 0.1 s steps holds the food for exactly 100 steps
    EXPECT_TRUE(halloumi.isPrepared);
    EXPECT_FALSE(halloumi.RaycastLock());
    EXPECT_FALSE(ClockShown());
    // The burn clock takes over from the cooking clock in the same step in which the food is done.
    EXPECT_TRUE(BurnClockShown());
    EXPECT_EQ(halloumi.ItemImage()->sprite.value, "ferry/halloumi-cooked-1");
}

TEST_F(CookingStationTest, RefusesATakenStationAPreparedItemAndBurntFood) {
    auto& first = Lay();
    EXPECT_FALSE(Grill().PlaceItemForCells(&Spawn("Food_0")));  // taken
    auto& cooked = Spawn<BurnableItem>("Food_0");
    cooked.isPrepared = true;
    // The right grill is empty, so the refusals of the cooked and of the burnt item come from the
    // item's state and not from a taken place.
    EXPECT_FALSE(Grill(kRightGrill).PlaceItemForCells(&cooked));
    auto& burnt = Spawn<BurnableItem>("Food_0");
    burnt.SetItemAsBurned();
    EXPECT_TRUE(burnt.GetIsBurned());
    EXPECT_FALSE(Grill(kRightGrill).PlaceItemForCells(&burnt));
    // Both are halloumi from the same kind and differ only in being burnt.
    EXPECT_FALSE(burnt.Equals(&first));  // a burnt item matches no order of unburnt food
}

TEST_F(CookingStationTest, CountdownLengthFollowsTutorialBoostAndSlotTime) {
    struct Case {
        const char* what;
        bool tutorial;
        bool instantCook;
        int slotSeconds;
        int steps;  // the step at which the item is prepared
    };
    // The slot time of 10 s needs 100 steps of 0.1 s, and instant cook cuts that to one. The
    // tutorial's own length of 31 steps wins even with instant cook on. A slot time of 0 doesn't
    // leave the food raw for good: it is done after one step.
    for (const Case& c :
         {Case{"slot time", false, false, 10, 100}, Case{"instant cook", false, true, 10, 1},
          Case{"tutorial over instant cook", true, true, 10, 31}, Case{"no slot time", false, false, 0, 1}}) {
        SCOPED_TRACE(c.what);
        SetTutorialActive(c.tutorial);
        controller->gamePlayData.isInstantCookEnabled = c.instantCook;
        // Has to be set before the food is laid, because the countdown begins with the placing.
        Grill(kRightGrill).SetPreperationTimeIndex(c.slotSeconds);
        auto& halloumi = Lay(kRightGrill);
        // Stopping one step short pins the exact step: 99 and then 1 for the slot time. For a
        // length of 1 this runs no step and shows that the food isn't done at the moment it is
        // laid.
        Steps(c.steps - 1);
        EXPECT_FALSE(halloumi.isPrepared);
        Steps(1);
        EXPECT_TRUE(halloumi.isPrepared);
        halloumi.RemoveTheItem();
        // Frees the grill for the next case, whose food would otherwise be refused because the
        // place is taken.
        Grill(kRightGrill).Flushed();
    }
}

TEST_F(CookingStationTest, BurnsAfterItsBurnTimeButNotWhilePausedOrBurnProof) {
    auto& halloumi = Lay();
    Steps(100);
    engine::Time::SetScale(0);  // paused
    Frame(1200);
    // Many frames have run, but with a time scale of 0 the burn time is still at its full value.
    EXPECT_FLOAT_EQ(Grill().burnLeftTime, BurnableItemCell::kDefaultBurnTime);
    engine::Time::SetScale(1);
    // 179 steps and one more make 180, so cooked food burns after 18 s.
    Steps(179);
    EXPECT_FALSE(halloumi.GetIsBurned());
    Steps(1);
    EXPECT_TRUE(halloumi.GetIsBurned());
    // Burning changes the item's type, not just its picture, so it no longer counts as the food it
    // was.
    EXPECT_EQ(halloumi.CurrentTypeID().foodTypePart1, data::FoodType_Part1::Garbage);
    EXPECT_EQ(halloumi.ItemImage()->sprite.value, "ferry/halloumi-burnt");
    EXPECT_FALSE(BurnClockShown());

    controller->gamePlayData.isBurnProofEnabled = true;
    auto& safe = Lay(kRightGrill);
    // 100 steps cook the food. The other 400 are more than twice the 180 after which it would
    // burn.
    Steps(100 + 400);
    EXPECT_TRUE(safe.isPrepared);
    EXPECT_FALSE(safe.GetIsBurned());
    EXPECT_FALSE(Grill(kRightGrill).IsBurning());
}

TEST_F(CookingStationTest, NothingBurnsDuringTheTutorial) {
    SetTutorialActive(true);
    auto& halloumi = Lay();
    // 31 steps is the cooking time during the tutorial. The 400 after it would burn the food
    // outside the tutorial.
    Steps(31 + 400);
    EXPECT_TRUE(halloumi.isPrepared);
    EXPECT_FALSE(halloumi.GetIsBurned());
    EXPECT_FALSE(BurnClockShown());
}

TEST_F(CookingStationTest, AFailedSendPutsCookedFoodBackToBurnOnWithoutANewCountdown) {
    auto& halloumi = Lay();
    // 10 s of cooking and then 5 s of the 18 s burn time, which leaves the 13 s checked below.
    Steps(100 + 50);
    Tap(halloumi.GetObject());  // nothing takes it: it goes back to the grill
    EXPECT_EQ(ItemIn(kLeftGrill), &halloumi);
    EXPECT_LE(Grill().waitingTimeLeft, 0);  // no cooking time pending for cooked food
    EXPECT_FALSE(Grill().IsPreparing());
    EXPECT_TRUE(Grill().IsBurning());
    EXPECT_NEAR(Grill().burnLeftTime, 13, 0.05f);
    // The 13 s left are 130 steps. If the failed send had started the burn time anew, the food
    // would need 180 and would not be burnt yet.
    Steps(130);
    EXPECT_TRUE(halloumi.GetIsBurned());
}

TEST_F(CookingStationTest, AResetStopsTheCountdownWhichResumesWithItsTimeLeft) {
    auto& halloumi = Lay();
    // 4 of the 10 s are used up, so 6 have to be left after the reset.
    Steps(40);
    level::GamePlayController::OnResetGameMechanics.Raise();
    // More than enough to finish the cooking if the countdown were still running.
    Steps(100);
    EXPECT_FALSE(halloumi.isPrepared);
    EXPECT_NEAR(Grill().waitingTimeLeft, 6, 0.01f);
    Grill().InvokeStartPreperation();
    const auto* fill = At("Level/Grills/Left/Place/Clock/PreparationTimer").Get<engine::Image>();
    Steps(30);
    // 3 of the remaining 6 s give a half. Measured over the whole 10 s it would be 7 of 10, or
    // 0.7.
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.01f);  // the clock fills from empty over the time left
    Steps(30);
    EXPECT_TRUE(halloumi.isPrepared);
}

TEST_F(CookingStationTest, APanWaitsOnTheStoveUntilItsEggsLandThenCooksWithThem) {
    constexpr const char* kStove = "Level/Fryers/Stove/Place";
    level::GamePlayController::OnGameStart.Raise();  // fills the egg basket
    Frame();
    auto& stove = Station<BurnableItemCell>(kStove);
    auto& pan = Spawn<BurnableItem>("BurnablePlate_1");
    ASSERT_TRUE(stove.PlaceItemForCells(&pan));  // an empty pan is what the stove asks for
    // As long as an ordinary slot time of 10 s, to show that the pan without eggs doesn't start to
    // cook.
    Steps(100);
    EXPECT_FALSE(stove.IsPreparing());
    EXPECT_FALSE(pan.isPrepared);
    ASSERT_EQ(ItemIn(kStove), &pan);
    auto* eggs = ItemIn("Level/EggBasket");
    ASSERT_NE(eggs, nullptr);
    Tap(eggs->GetObject());
    // The eggs have to hang under the same root as the pan, so that they move with it. If the
    // pan's item has no parent, the item itself is that root.
    EXPECT_TRUE(eggs->GetObject().IsChildOf(pan.GetObject().Parent() ? *pan.GetObject().Parent() : pan.GetObject()));
    EXPECT_TRUE(stove.IsPreparing());
    Steps(61);
    EXPECT_TRUE(pan.isPrepared);
    auto& full = Spawn<BurnableItem>("BurnablePlate_1");
    // This pan is as empty as the one the stove took at first, so only the taken place can be the
    // reason for the refusal.
    EXPECT_FALSE(Station<BurnableItemCell>(kStove).PlaceItemForCells(&full));  // taken
}

TEST_F(CookingStationTest, APanIsTakenOnlyWithTheContentsItsStationAsksFor) {
    auto& stove = Station<BurnableItemCell>("Level/Fryers/Stove/Place");
    struct Case {
        RequirementForPreparations rule;
        bool requireFull;
        bool withEggs;
        bool taken;
    };
    using R = RequirementForPreparations;
    // RequireNone takes the empty pan and refuses the one with eggs, and RequireAllLocations does
    // the reverse. OldSystem is the rule tried with RequireFullIngredient both off and on: off
    // with an empty pan is refused, on with eggs is taken.
    for (const Case c : {Case{R::RequireNone, false, false, true}, Case{R::RequireNone, false, true, false},
                         Case{R::RequireAllLocations, false, false, false},
                         Case{R::RequireAllLocations, false, true, true}, Case{R::OldSystem, false, false, false},
                         Case{R::OldSystem, true, true, true}, Case{R::RequireAtLeastOneLocation, false, true, true}}) {
        // Rule and contents are packed into one number, so that two cases with the same rule can
        // be told apart: the last digit is 1 with eggs and 0 without.
        SCOPED_TRACE(static_cast<int>(c.rule) * 10 + c.withEggs);
        stove.requirementForPreparations = c.rule;
        stove.RequireFullIngredient = c.requireFull;
        auto& pan = Spawn<BurnableItem>("BurnablePlate_1");
        if (c.withEggs) {
            auto* plate = pan.RootTransform()->FindInChildren<PlateCell>();
            // The eggs go straight onto the pan's plate before the pan is offered, because the
            // station decides by what lies there at that moment.
            ASSERT_TRUE(plate->PlaceTheItem(&Spawn("Ingredient_1"), false));
        }
        EXPECT_EQ(stove.PlaceItemForCells(&pan), c.taken);
        // Runs for refused pans too, so that neither a leftover pan nor a taken stove affects the
        // next case.
        pan.RemoveTheItem();
        stove.Flushed();
        Frame();
    }
}

TEST_F(CookingStationTest, GrillPlacesMirrorAndTiltTheirFood) {
    auto& left = Lay(kLeftGrill);
    auto& right = Lay(kRightGrill);
    const glm::vec3 leftScale = left.RootTransform()->GetTransform().scale;
    const glm::vec3 rightScale = right.RootTransform()->GetTransform().scale;
    EXPECT_GT(leftScale.x, 0);
    // The negative x mirrors the food, and 0.95 makes it slightly smaller. A left scale of (1, 1)
    // would give (-0.95, 0.95) on the right, which is also tilted by 15 degrees.
    EXPECT_NEAR(rightScale.x, -leftScale.x * 0.95f, 1e-5f);
    EXPECT_NEAR(rightScale.y, leftScale.y * 0.95f, 1e-5f);
    EXPECT_NEAR(left.RootTransform()->GetTransform().rotation.z, 0, 1e-5f);
    EXPECT_NEAR(right.RootTransform()->GetTransform().rotation.z, 15, 1e-5f);
}

TEST_F(CookingStationTest, TeaStationRefillsFromItsMachineAndMovesItsPotWhileBrewing) {
    level::GamePlayController::OnGameStart.Raise();  // every station is emptied and the automatic ones refilled
    auto* tea = ItemIn<TeaItem>("Level/TeaTray/Glass/Place");
    ASSERT_NE(tea, nullptr);
    auto& pot = At("Level/TeaTray/Glass/TeaPot");
    Frame(2);
    // The pot is moved aside and turned while the tea brews, and is back at 0 once the tea is
    // done.
    EXPECT_NEAR(pot.GetTransform().position.x, 110, 1e-3f);
    EXPECT_NEAR(pot.GetTransform().rotation.z, 330, 1e-3f);
    auto& station = Station<TeaPotCell>("Level/TeaTray/Glass/Place");
    EXPECT_NEAR(station.waitingTimeLeft, 4, 1e-5f);  // the slot's time at level 1
    Steps(41);                                       // 4 less forty 32-bit tenths is still above 0
    EXPECT_TRUE(tea->isPrepared);
    Frame(2);
    EXPECT_NEAR(pot.GetTransform().position.x, 0, 1e-3f);
    tea->RemoveTheItem();
    // The tea is removed first, so Flushed finds an empty place and the next tea is put there at
    // once, without a press. It has to be a raw one.
    station.Flushed();  // the tea was served
    auto* next = ItemIn<TeaItem>("Level/TeaTray/Glass/Place");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isPrepared);
}

}  // namespace
}  // namespace kitchen::testing

/*
 * Checks what throwing an item into the bin costs and what happens to the item afterwards. A throw
 * is two quick taps on an item that no cell takes: the loss is charged and the item taken off its
 * cell at once, then it flies to the bin and goes back to its pool on landing. The tests therefore
 * look at the earnings right away but at the item only after some frames or 0.6 seconds.
 */
#include "KitchenFixture.h"
#include "engine/text/Text.h"
#include "kitchen/garbage/GarbageCell.h"
#include "kitchen/holders/IngredientCell.h"
#include "kitchen/plates/PlateCell.h"

namespace kitchen::testing {
namespace {

class GarbageCellTest : public KitchenTest {
protected:
    GarbageCell& Bin() { return Cell<GarbageCell>("Level/Bin"); }
    bool LidOpen() { return At("Level/Bin/GarbageOpened").ActiveSelf(); }
    // Two quick taps on an item that nothing takes.
    void Throw(DragAndDropItem& item) {
        Tap(item);
        Frame(3);
        Tap(item);
    }
    // Both boards are filled first, so the tomato on the source has nowhere to go, which a throw
    // depends on.
    DragAndDropItem& Stuck() {
        Lay("Ingredient_0", "Level/Boards/Board1");
        Lay("Ingredient_0", "Level/Boards/Board2");
        DragAndDropItem& tomato = Lay("Ingredient_0", "Level/Source");
        Frame();
        return tomato;
    }
};

TEST_F(GarbageCellTest, AThrowCostsHalfThePriceRoundedUpAndADishCountsWhatLiesOnIt) {
    const std::pair<int, int> cases[] = {{7, 4}, {10, 5}, {1, 1}, {0, 0}, {-1, 0}};
    DragAndDropItem& tomato = Lay("Ingredient_0", "Level/Source");
    Frame();
    for (const auto& [price, penalty] : cases) {
        // The call below really charges the earnings, so they are set back for each price;
        // otherwise the losses would add up.
        controller->gamePlayData.SetTotalEarnings(100);
        tomato.SetPriceOfTheItem(price);
        EXPECT_EQ(Bin().GivePunishmentForThrowingGarbage(tomato), penalty) << price;
        EXPECT_EQ(Earnings(), 100 - penalty) << price;
    }
    DragAndDropItem& dish = Lay("Plate_0", "Level/Plates/Holder");
    PlateCell& plate = *dish.RootTransform()->FindInChildren<PlateCell>();
    Frame();
    // The dish is halved as a whole: 15 + 4 + 5 = 24 costs 12. Rounding each item by itself would
    // give 8 + 2 + 3 = 13.
    for (int onPlate : {4, 5}) {
        DragAndDropItem& filling = Lay("Ingredient_0", "Level/Boards/Board1");
        Frame();
        filling.SetPriceOfTheItem(onPlate);
        ASSERT_TRUE(plate.PlaceTheItem(&filling, false));
    }
    controller->gamePlayData.SetTotalEarnings(100);
    EXPECT_EQ(Bin().GivePunishmentForThrowingGarbage(dish), 12);  // 15 and 9 on its plate
}

TEST_F(GarbageCellTest, AThrownItemFliesInAndGoesBackToItsPoolWhileTheLidOpensOnceAndTheLossShows) {
    // Less than the 4 that a tomato priced at 7 costs, so the earnings stop at 0 while the label
    // still shows the full loss.
    controller->AddTotalInGameCoin(2, nullptr);
    DragAndDropItem& tomato = Stuck();
    // Counted after the three tomatoes above have left the pool, so the difference at the end
    // comes from the throws alone.
    const size_t idle = engine::Pools::Available(TemplateOf("Ingredient_0"));
    Throw(tomato);
    EXPECT_FALSE(DragAndDropItem::draggedItem);
    EXPECT_EQ(Earnings(), 0);  // never below nothing
    EXPECT_TRUE(LidOpen());
    EXPECT_EQ(At("Level/Bin/Penalty/Label").Get<engine::Text>()->text, "-4");
    Frame(12);
    // The source got a fresh tomato; it is stuck as well, and thrown while the lid is open.
    Throw(*ItemsIn("Level/Source").back());
    Frame(10);  // 27 frames after the first throw
    EXPECT_TRUE(LidOpen());
    Frame(4);
    EXPECT_FALSE(LidOpen());  // half a second after the first throw
    EXPECT_TRUE(tomato.RootTransform()->ActiveSelf());
    Frame(4);
    EXPECT_FALSE(tomato.RootTransform()->ActiveSelf());
    // Two fresh copies went to the source; the first thrown one is back.
    EXPECT_EQ(engine::Pools::Available(TemplateOf("Ingredient_0")), idle - 1);
    EXPECT_FALSE(controller->HasSecondaryTargetFailed());
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(GarbageCellTest, ADishNobodyWantsIsThrownAwayWithWhatLiesOnIt) {
    DragAndDropItem& dish = Lay("Plate_0", "Level/Plates/Holder");
    DragAndDropItem& left = Lay("Ingredient_0", "Level/Boards/Board1");
    DragAndDropItem& right = Lay("Ingredient_0", "Level/Boards/Board2");
    Frame();
    Tap(left);
    Tap(right);
    // The throw goes through the hit test, so the dish's image has to take the pointer or the taps
    // would miss it.
    ASSERT_TRUE(dish.HitImage()->raycastTarget);
    controller->AddTotalInGameCoin(40, nullptr);
    // No seat waits for it: the send fails, and the quick second tap throws it.
    Throw(dish);
    EXPECT_EQ(Earnings(), 40 - 15);  // half of 15 + 7 + 7, rounded up
    EXPECT_TRUE(ItemsIn("Level/Plates/Holder").empty());
    Seconds(0.6);
    for (DragAndDropItem* item : {&dish, &left, &right}) EXPECT_FALSE(item->RootTransform()->ActiveSelf());
}

TEST_F(GarbageCellTest, OnALevelThatForbidsThrowingTheGameStopsAndTheGoalFailsWhenTheItemLands) {
    controller->target.additionalTargets = {level::SecondaryTarget::NoDisposal};
    DragAndDropItem& tomato = Stuck();
    Throw(tomato);
    // The game stops with the throw, yet the goal fails only on landing. The flight must therefore
    // go on while the time scale is 0.
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_FALSE(controller->HasSecondaryTargetFailed());
    Seconds(0.6);
    EXPECT_TRUE(controller->HasSecondaryTargetFailed());
    EXPECT_FALSE(tomato.RootTransform()->ActiveSelf());
}

TEST_F(GarbageCellTest, AnItemRemovedDuringItsFlightIsLeftAloneInItsNextUse) {
    DragAndDropItem& tomato = Stuck();
    Throw(tomato);
    tomato.RemoveTheItem();  // a reset of the level's mechanics
    engine::Object* reused = controller->SpawnNewItem(tomato.CurrentTypeID());
    // The rest proves something only if the pool hands out the very object that was in flight. A
    // flight still running would then move, scale or switch off an item that is in use again.
    ASSERT_EQ(reused, tomato.RootTransform());
    const glm::vec2 where = reused->WorldPosition();
    const glm::vec3 scale = reused->GetTransform().scale;
    Seconds(1);
    EXPECT_TRUE(reused->ActiveSelf());
    EXPECT_EQ(reused->WorldPosition(), where);
    EXPECT_EQ(reused->GetTransform().scale, scale);
}

}  // namespace
}  // namespace kitchen::testing

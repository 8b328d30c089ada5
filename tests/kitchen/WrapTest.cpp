/*
 * Checks the wrap, a dish that has to be swiped after it is filled. A tap brings the filling onto
 * the wrap, a swipe on its cell rolls it, and only then does the dish match an order and come free
 * from its holder. The cell's image takes the swipe, so it has to be off while a filling lands and
 * stay off after the roll.
 */
#include "KitchenFixture.h"
#include "engine/animation/Animator.h"
#include "kitchen/plates/RollablePlateCell.h"
#include "kitchen/plates/RollablePlateLockCell.h"

namespace kitchen::testing {
namespace {

class WrapTest : public KitchenTest {
protected:
    RollablePlateCell& WrapOf(DragAndDropItem& dish) {
        return *dish.RootTransform()->FindInChildren<RollablePlateCell>();
    }
    // A press on the wrap and a drag of `distance` canvas units.
    void Swipe(RollablePlateCell& wrap, float distance) {
        // The distance is in canvas units while the input expects pixels, so both ends are
        // converted. Press, move and release happen before the next frame runs.
        const glm::vec2 from = wrap.GetObject().WorldPosition();
        const glm::vec2 to = from + glm::vec2(distance, 0);
        engine::Input::PointerDown(engine::Screen::ToPixels(from));
        engine::Input::PointerMove(engine::Screen::ToPixels(to));
        engine::Input::PointerUp(engine::Screen::ToPixels(to));
        Frame();
    }
    DragAndDropItem& Spawn(const char* kind) {
        data::FoodTypeData foodType;
        data::FoodTypeData::TryParseExact(kind, foodType);
        return *DragAndDropItem::GetMainItem(controller->SpawnNewItem(foodType));
    }
};

TEST_F(WrapTest, AWrapRollsOnceItsFillingLiesOnItAndOnlyThenMatchesAndLeavesItsHolder) {
    DragAndDropItem& wrap = Lay("Plate_2", "Level/Plates/WrapHolder");
    RollablePlateCell& cell = WrapOf(wrap);
    Frame();
    Swipe(cell, 60);
    EXPECT_FALSE(cell.Rolled());  // nothing to roll yet

    DragAndDropItem& tomato = Lay("Ingredient_0", "Level/Boards/Board1");
    Frame();
    Tap(tomato);
    ASSERT_EQ(cell.RootTransform()->Find("Locations/Filling")->FindInChildren<DragAndDropItem>(), &tomato);
    // A full plate alone unlocks an ordinary dish. A wrap stays locked until it is rolled too.
    EXPECT_FALSE(wrap.HitImage()->raycastTarget);

    DragAndDropItem& order = Spawn("Plate_2");
    // The order gets the same filling as the served wrap, so that the mismatch checked below can
    // only come from the missing roll.
    ASSERT_TRUE(WrapOf(order).PlaceTheItem(&Spawn("Ingredient_0"), false));
    order.CreatedInCustomerOrderJobs(true);
    WrapOf(order).SetOnCustomer();
    EXPECT_FALSE(order.Equals(&wrap));  // served unrolled
    EXPECT_FALSE(Cell<RollablePlateLockCell>("Level/Plates/WrapHolder").CanAcceptItem(&order));

    Swipe(cell, 60);
    EXPECT_TRUE(cell.Rolled());
    Frame(2);
    EXPECT_TRUE(wrap.HitImage()->raycastTarget);
    EXPECT_FALSE(cell.ImageOfTheCell()->raycastTarget);  // nothing left to swipe under the dish
    // Nothing but the roll has changed since the mismatch above, so the roll alone makes the two
    // dishes equal.
    EXPECT_TRUE(order.Equals(&wrap));
    Swipe(cell, 60);  // a second swipe does nothing
    EXPECT_TRUE(cell.Rolled());
}

TEST_F(WrapTest, AWrapRolledWhileAFillingStillLandsKeepsItsCellOffOnceTheLandingEnds) {
    DragAndDropItem& wrap = Lay("Plate_2", "Level/Plates/WrapHolder");
    RollablePlateCell& cell = WrapOf(wrap);
    DragAndDropItem& tomato = Lay("Ingredient_0", "Level/Boards/Board1");
    tomato.itemAnimForPlateCellPlacement = &tomato.GetObject().Add<engine::Animator>();  // a landing to wait for
    Frame();
    Tap(tomato);
    EXPECT_FALSE(cell.ImageOfTheCell()->raycastTarget);  // landing

    cell.SetOnCustomer();  // rolled before the landing ends, as by a second filling's swipe
    // Long enough for the landing to be over. Its end would normally turn the cell's image on
    // again, which must not happen once the wrap is rolled, as the image would then take hits
    // meant for the dish.
    Seconds(1.2);
    EXPECT_FALSE(cell.ImageOfTheCell()->raycastTarget);
}

}  // namespace
}  // namespace kitchen::testing

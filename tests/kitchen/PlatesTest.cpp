/*
 * Checks how dishes are filled, unlocked, compared, priced and returned to their pools. A test
 * lays a dish and items at scene paths, then fills the dish by tapping an item or by calling
 * PlaceTheItem on its plate, and looks up the result under the plate's named locations. A dish is
 * reached through its item, while its contents belong to the PlateCell under the same root, so
 * most checks go from the item to the plate first. Items that need no place in the scene come from
 * the controller's SpawnNewItem.
 */
#include "KitchenFixture.h"
#include "kitchen/holders/IngredientCell.h"
#include "kitchen/plates/LocationHolderManager.h"
#include "kitchen/plates/PlateCell.h"

namespace kitchen::testing {
namespace {

class PlatesTest : public KitchenTest {
protected:
    PlateCell& PlateOf(DragAndDropItem& dish) { return *dish.RootTransform()->FindInChildren<PlateCell>(); }
    // Gives null when the location is there but holds nothing, which the tests use to show that it
    // is still free. The name has to be a location of this plate, because the found transform is
    // used directly.
    DragAndDropItem* On(PlateCell& plate, const char* location) {
        return plate.RootTransform()->Find(std::string("Locations/") + location)->FindInChildren<DragAndDropItem>();
    }
};

TEST_F(PlatesTest, TheHolderKeepsThePlateLockedUntilTheBoardsFillItAndItsPriceCountsItsContents) {
    DragAndDropItem& dish = Lay("Plate_0", "Level/Plates/Holder");
    DragAndDropItem& first = Lay("Ingredient_0", "Level/Boards/Board1");
    DragAndDropItem& second = Lay("Ingredient_0", "Level/Boards/Board2");
    Frame();
    // An image that is no raycast target can't be hit, so the dish can't be picked while it is
    // empty, nor below while only one of its two locations is filled.
    EXPECT_FALSE(dish.HitImage()->raycastTarget);
    Tap(first);
    EXPECT_EQ(On(PlateOf(dish), "Left"), &first);
    EXPECT_FALSE(dish.HitImage()->raycastTarget);
    Tap(second);
    EXPECT_EQ(On(PlateOf(dish), "Right"), &second);
    EXPECT_TRUE(dish.HitImage()->raycastTarget);
    EXPECT_FALSE(first.HitImage()->raycastTarget);
    // The dish itself counts 15 and each of the two tomatoes 7, which makes 29.
    EXPECT_EQ(dish.GetPriceOfTheItem(), 15 + 7 + 7);
}

TEST_F(PlatesTest, AnItemTakenByACellGoesStraightOnToAPlateItsNewCellSendsTo) {
    DragAndDropItem& dish = Lay("Plate_0", "Level/Plates/Holder");
    Cell<IngredientCell>("Level/Source").SpawnTheFirstIngredients();
    Frame(2);
    DragAndDropItem& tomato = *ItemsIn("Level/Source").back();
    Tap(tomato);
    EXPECT_EQ(On(PlateOf(dish), "Left"), &tomato);
    // Without a dish waiting, the same tap would leave the tomato on Board2. Here the board passes
    // it on within that tap, so the board ends up empty.
    EXPECT_TRUE(ItemsIn("Level/Boards/Board2").empty());
}

TEST_F(PlatesTest, APlateWhoseDishIsNoMainItemTakesAnItemOnceHoweverManyMainItemsLieOnIt) {
    DragAndDropItem& tray = Lay("Plate_1", "Level/Plates/Holder");
    Cell<IngredientCell>("Level/Bread").SpawnTheFirstIngredients();
    Frame(2);
    for (int i = 0; i < 2; ++i) {
        // The top item is looked up again in each turn, because the bread sent by the first tap
        // has left the source and another one lies on top.
        Tap(*ItemsIn("Level/Bread").back());
        Seconds(0.5);
    }
    PlateCell& plate = PlateOf(tray);
    ASSERT_NE(On(plate, "Bread A"), nullptr);
    ASSERT_NE(On(plate, "Bread B"), nullptr);
    DragAndDropItem& tomato = Lay("Ingredient_0", "Level/Boards/Board1");
    Frame();
    Tap(tomato);
    // Two breads lie on the tray, yet one tomato fills one location: A is taken and B stays free.
    EXPECT_EQ(On(plate, "Tomato A"), &tomato);
    EXPECT_EQ(On(plate, "Tomato B"), nullptr);
    // Only the contents are summed: two breads at 10 and one tomato at 7 give 27. The tray's own
    // price is not part of this number.
    EXPECT_EQ(plate.GetAdditionalItemPrices(), 10 + 10 + 7);
}

TEST_F(PlatesTest, DishesMatchWhenTheirPlatesAndEveryLocationMatch) {
    DragAndDropItem& served = Lay("Plate_0", "Level/Plates/Holder");
    PlateCell& servedPlate = PlateOf(served);
    // Spawned from the served dish's own type, so that from here on only the contents can make the
    // two differ.
    DragAndDropItem& order = *DragAndDropItem::GetMainItem(controller->SpawnNewItem(served.CurrentTypeID()));
    PlateCell& orderPlate = PlateOf(order);
    // Fresh out of its pool, before its first frame, the plate already counts its locations.
    EXPECT_EQ(orderPlate.GetLocationHolderManager()->GetRemainingItemCount(), 2);
    // Spawns a new tomato on each call. The two plates therefore hold different objects, and a
    // match has to come from their kinds, not from their identity.
    auto fill = [&](PlateCell& plate) {
        data::FoodTypeData tomato;
        data::FoodTypeData::TryParseExact("Ingredient_0", tomato);
        plate.PlaceTheItem(DragAndDropItem::GetMainItem(controller->SpawnNewItem(tomato)), false);
    };
    EXPECT_TRUE(order.Equals(&served));  // both empty
    fill(servedPlate);
    EXPECT_FALSE(order.Equals(&served));  // an empty location against a filled one
    fill(orderPlate);
    EXPECT_TRUE(order.Equals(&served));
    // Another plate type, so it can't match whatever lies on it. The null check after it shows
    // that a missing dish counts as a mismatch.
    DragAndDropItem& tray = *DragAndDropItem::GetMainItem(
        controller->SpawnNewItem(data::FoodTypeData::Create(data::FoodType_Part1::Plate, data::FoodType_Part2::_1)));
    EXPECT_FALSE(order.Equals(&tray));
    EXPECT_FALSE(order.Equals(nullptr));
}

TEST_F(PlatesTest, RemovingADishReturnsItAndItsContentsToTheirPoolsOnceEach) {
    // Both counts are taken before the tray and the tomato are in play. They must be the same at
    // the end, which fails for an item that never came back as well as for one that was returned
    // twice.
    const size_t idleTomatoes = engine::Pools::Available(TemplateOf("Ingredient_0"));
    const size_t idleTrays = engine::Pools::Available(TemplateOf("Plate_1"));
    // The tray lies in a source, so that one reset reaches its tomato three ways.
    DragAndDropItem& tray = Lay("Plate_1", "Level/Source");
    DragAndDropItem& tomato = *DragAndDropItem::GetMainItem(controller->SpawnNewItem(
        data::FoodTypeData::Create(data::FoodType_Part1::Ingredient, data::FoodType_Part2::_0)));
    ASSERT_TRUE(PlateOf(tray).PlaceTheItem(&tomato, false));
    ASSERT_EQ(On(PlateOf(tray), "Tomato A"), &tomato);
    int trayRemovals = 0;
    tray.OnBeforeRemove.Add([&] { ++trayRemovals; });
    level::GamePlayController::OnResetGameMechanics.Raise();
    // Both items are already gone through the reset, so these two calls must change nothing: the
    // removal count stays at 1 and the pools don't grow again.
    tomato.RemoveTheItem();
    tray.RemoveTheItem();
    EXPECT_EQ(trayRemovals, 1);
    EXPECT_EQ(engine::Pools::Available(TemplateOf("Ingredient_0")), idleTomatoes);
    EXPECT_EQ(engine::Pools::Available(TemplateOf("Plate_1")), idleTrays);
    EXPECT_FALSE(tomato.RootTransform()->ActiveSelf());
    EXPECT_FALSE(tray.RootTransform()->ActiveSelf());
    // Two new tomatoes are two objects.
    engine::Object* a = controller->SpawnNewItem(tomato.CurrentTypeID());
    engine::Object* b = controller->SpawnNewItem(tomato.CurrentTypeID());
    // A tomato that lay in its pool twice could be handed out twice, and a and b would then be the
    // same object.
    EXPECT_NE(a, b);
}

TEST_F(PlatesTest, APlateWithoutItsLocationsRefusesEveryOffer) {
    // This dish has a cell and an item but no Locations child, so its plate has nowhere to put an
    // item.
    engine::Object& broken = engine::SceneFiles::Build(engine::ParseXml(R"(
<Object name="Broken 1" size="200 120">
  <Object name="Cell" size="200 120"><Image/><PlateCell cellType="DropOnly"/></Object>
  <Object name="Dish" size="200 120"><Image/><PlateItem initialFoodTypeID="Plate_0" isMainItem="true"/></Object>
</Object>)",
                                                                        "broken"),
                                                       At("Level/Plates/Holder"));
    Frame();
    DragAndDropItem& tomato = Lay("Ingredient_0", "Level/Boards/Board1");
    Frame();
    Tap(tomato);
    EXPECT_EQ(ItemsIn("Level/Boards/Board1")[0], &tomato);
    // The plate is also asked directly, so the refusal is shown to come from the plate and not
    // only from the way a tap looks for a target.
    EXPECT_FALSE(broken.Find("Cell")->Get<PlateCell>()->PlaceTheItem(&tomato, false));
}

}  // namespace
}  // namespace kitchen::testing

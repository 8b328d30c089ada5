/*
 * Raises the tutorial's step event and checks which cells and items can still be hit. The event
 * carries a food kind, a slot type and a flag: with the flag true only the matching slots and
 * items stay open, with false the locks of the step are lifted. Locks that an item has for other
 * reasons outlast both.
 */
#include "KitchenFixture.h"
#include "kitchen/holders/IngredientCell.h"
#include "tutorial/GameTutorialManager.h"

namespace kitchen::testing {
namespace {

using tutorial::GameTutorialManager;

class TutorialGatingTest : public KitchenTest {
protected:
    // Reads the image of the cell, not that of an item in it. The two are gated apart: below, the
    // tomato can be hit while the source cell it lies in can't.
    bool Hits(const std::string& root) { return Cell<DragAndDropCell>(root).ImageOfTheCell()->raycastTarget; }
    static data::FoodTypeData Kind(const char* text) {
        data::FoodTypeData kind;
        data::FoodTypeData::TryParseExact(text, kind);
        return kind;
    }
};

TEST_F(TutorialGatingTest, AStepOpensOnlyItsSlotsAndItsKindAndTheRestoreOpensEverything) {
    Cell<IngredientCell>("Level/Bread").SpawnTheFirstIngredients();
    Frame(2);
    DragAndDropItem& tomato = Lay("Ingredient_0", "Level/Source");
    DragAndDropItem& bread = *ItemsIn("Level/Bread").back();
    DragAndDropItem& stock = *ItemsIn("Level/Bread").front();
    Frame();

    GameTutorialManager::OnTutorialize.Raise(Kind("Ingredient_0"), SlotType::Cooker_0, true);
    EXPECT_TRUE(Hits("Level/Boards/Board1"));
    EXPECT_TRUE(Hits("Level/Boards/Board2"));
    EXPECT_FALSE(Hits("Level/Source"));
    EXPECT_FALSE(Hits("Level/Bin"));
    EXPECT_TRUE(tomato.HitImage()->raycastTarget);
    EXPECT_FALSE(bread.HitImage()->raycastTarget);
    EXPECT_TRUE(bread.TutorialLock());
    // A pick ending meanwhile does not open the locked item.
    DragAndDropItem::OnItemDragStartOrEndEvent.Raise(true);
    EXPECT_FALSE(bread.HitImage()->raycastTarget);

    // None of the items laid here is of this kind, yet the bread opens again, so with the flag
    // false the kind does not act as a filter.
    GameTutorialManager::OnTutorialize.Raise(Kind("Garbage_9"), SlotType::None, false);
    EXPECT_TRUE(Hits("Level/Source"));
    EXPECT_TRUE(Hits("Level/Bin"));
    EXPECT_TRUE(bread.HitImage()->raycastTarget);
    // The stock under the bread is locked for good.
    EXPECT_FALSE(stock.HitImage()->raycastTarget);
}

}  // namespace
}  // namespace kitchen::testing

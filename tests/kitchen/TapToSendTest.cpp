/*
 * Checks what a tap does with an item: it is sent to a cell that takes it, put back when none
 * does, or thrown away for a charge on a quick second tap. Most tests fill a source, tap its top
 * item and then read which cell holds the item and what the earnings are. The static draggedItem
 * is shared by all items and blocks the others while it is set, so several tests end by checking
 * that it is empty again.
 */
#include "KitchenFixture.h"
#include "kitchen/garbage/GarbageCell.h"
#include "kitchen/holders/IngredientCell.h"
#include "kitchen/holders/ItemHolderCell.h"
#include "kitchen/plates/PlateCell.h"

namespace kitchen::testing {
namespace {

class TapToSendTest : public KitchenTest {
protected:
    // Spawns the source's first items and lets two frames pass, after which Top can be read.
    void Fill(const std::string& source) {
        Cell<IngredientCell>(source).SpawnTheFirstIngredients();
        Frame(2);
    }
    // The last item in the list is the one on top, the one that can be tapped. The source must not
    // be empty.
    DragAndDropItem& Top(const std::string& source) { return *ItemsIn(source).back(); }
};

TEST_F(TapToSendTest, AGroupIsOfferedTheItemFromItsLastCellAndTheSourceGetsAFreshCopy) {
    Fill("Level/Source");
    DragAndDropItem& first = Top("Level/Source");
    Tap(first);
    EXPECT_EQ(ItemsIn("Level/Boards/Board2").size(), 1u);
    EXPECT_EQ(ItemsIn("Level/Boards/Board2")[0], &first);
    ASSERT_EQ(ItemsIn("Level/Source").size(), 1u);
    // The refill is a new object. The tapped tomato itself moved to the board.
    EXPECT_NE(&Top("Level/Source"), &first);
    EXPECT_TRUE(Top("Level/Source").HitImage()->raycastTarget);

    Seconds(0.5);
    Tap(Top("Level/Source"));
    // Board2 is still taken by the first tomato, so the group falls back to the board before it.
    EXPECT_EQ(ItemsIn("Level/Boards/Board1").size(), 1u);
    EXPECT_FALSE(DragAndDropItem::draggedItem);
}

TEST_F(TapToSendTest, AFailedSendPutsTheItemBackAndAQuickSecondTapThrowsItAwayForHalfItsPrice) {
    Fill("Level/Source");
    // With both boards taken the tomato has nowhere to go, so the first tap is a failed send.
    Lay("Ingredient_0", "Level/Boards/Board1");
    Lay("Ingredient_0", "Level/Boards/Board2");
    controller->AddTotalInGameCoin(20, nullptr);
    Frame();
    DragAndDropItem& tomato = Top("Level/Source");
    Tap(tomato);
    EXPECT_EQ(ItemsIn("Level/Source").back(), &tomato);
    // Putting the item back is free; only the throw below costs 4, which takes 20 down to 16.
    EXPECT_EQ(Earnings(), 20);
    Seconds(0.1);
    Tap(tomato);
    // "Tomato 2" sells for 7: half of it, rounded up, is 4.
    EXPECT_EQ(Earnings(), 16);
    // The source may be empty or refilled at this point. What matters is that the thrown tomato is
    // no longer on top.
    EXPECT_TRUE(ItemsIn("Level/Source").empty() || ItemsIn("Level/Source").back() != &tomato);
    EXPECT_FALSE(DragAndDropItem::draggedItem);
}

TEST_F(TapToSendTest, ASuccessfulSendEndsTheDoubleTapWindow) {
    Fill("Level/Source");
    DragAndDropItem& tomato = Top("Level/Source");
    Tap(tomato);
    Frame();
    // Straight on from the board: nothing takes it there, so it is a first tap, not a throw.
    Tap(tomato);
    EXPECT_EQ(ItemsIn("Level/Boards/Board2")[0], &tomato);
    EXPECT_EQ(Earnings(), 0);
}

TEST_F(TapToSendTest, ASourceThatForbidsDisposalTreatsTheSecondTapAsAFirstOne) {
    Fill("Level/Bread");
    // A base lies under the bread. Only the upper item can be hit, so a tap never picks the base.
    ASSERT_EQ(ItemsIn("Level/Bread").size(), 2u);
    DragAndDropItem& base = *ItemsIn("Level/Bread")[0];
    DragAndDropItem& bread = Top("Level/Bread");
    EXPECT_FALSE(base.HitImage()->raycastTarget);
    EXPECT_TRUE(bread.HitImage()->raycastTarget);
    controller->AddTotalInGameCoin(20, nullptr);
    Tap(bread);
    Seconds(0.1);
    // The same 0.1 s gap throws a tomato from the other source away. Here the bread stays and the
    // 20 coins are untouched.
    Tap(bread);
    EXPECT_EQ(ItemsIn("Level/Bread").back(), &bread);
    EXPECT_EQ(Earnings(), 20);
}

TEST_F(TapToSendTest, WhileAnItemIsPickedOtherTapsDoNothingAndEndingThePickOfAnInactiveItemFreesThem) {
    Fill("Level/Source");
    DragAndDropItem& board = Lay("Ingredient_0", "Level/Boards/Board1");
    DragAndDropItem& tomato = Top("Level/Source");
    Frame();
    // The pick is started by hand because a tap would end it at once, and the test needs it open
    // while it looks at the other item.
    DragAndDropItem::attachedCell = &Cell<DragAndDropCell>("Level/Source");
    tomato.BeginDragJob({});
    EXPECT_FALSE(board.HitImage()->raycastTarget);
    tomato.RootTransform()->SetActive(false);
    // The picked item is inactive by now. Ending its pick must still clear draggedItem and make
    // the other items hittable, or no further tap would work.
    tomato.EndDragJob();
    EXPECT_FALSE(DragAndDropItem::draggedItem);
    EXPECT_TRUE(board.HitImage()->raycastTarget);
    Tap(board);
    EXPECT_EQ(ItemsIn("Level/Boards/Board1").size(), 1u);
    EXPECT_FALSE(DragAndDropItem::draggedItem);
}

TEST_F(TapToSendTest, AKitchenWithoutABinTakesADoubleTapForASingleOne) {
    Fill("Level/Source");
    Lay("Ingredient_0", "Level/Boards/Board1");
    Lay("Ingredient_0", "Level/Boards/Board2");
    // Same setup as the throw test apart from the missing bin. The second tap is then one more
    // failed send, and the tomato goes back to its source.
    controller->SetGarbageCell(nullptr);
    DragAndDropItem& tomato = Top("Level/Source");
    Tap(tomato);
    Seconds(0.1);
    Tap(tomato);
    EXPECT_EQ(ItemsIn("Level/Source").back(), &tomato);
    EXPECT_FALSE(DragAndDropItem::draggedItem);
}

TEST_F(TapToSendTest, TheUpgradeLevelComesFromTheRootsNameAndStaysInsideThePriceList) {
    // The tomato's prices are 6, 7 and 8 for levels 1 to 3.
    const std::pair<const char*, int> cases[] = {{"Tomato 2", 7}, {"Tomato 3", 8}, {"Tomato", 6},
                                                 {"Tomato x", 6}, {"Tomato 9", 8}, {"Tomato 0", 6}};
    // A name with no number, or with "x" in its place, counts as level 1 and costs 6. Numbers
    // outside the list go to its nearest end: 9 gives the level 3 price of 8, and 0 gives 6.
    for (const auto& [name, price] : cases) {
        const std::string xml = std::string(R"(<Object name=")") + name +
                                R"(" size="80 80"><Object name="Item" size="80 80"><Image/>)"
                                R"(<IngredientItem initialFoodTypeID="Ingredient_0"/></Object></Object>)";
        engine::Object& copy = engine::SceneFiles::Build(engine::ParseXml(xml, "named"), Root());
        Frame();
        EXPECT_EQ(DragAndDropItem::GetMainItem(&copy)->GetPriceOfTheItem(), price) << name;
        engine::Destroy(copy);
        Frame();
    }
}

}  // namespace
}  // namespace kitchen::testing

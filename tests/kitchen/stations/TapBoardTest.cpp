/*
 * Plays a cut at the tap board from start to finish: a cucumber leaves the crate for the board,
 * taps on the board's cell walk it through its pictures, and the last tap swaps it for its result.
 * The slot's tap values have to be set and taken in by the board before the cucumber arrives, so
 * the tests do that first. The other cases cover a cut whose result can't be spawned and a second
 * board built with no level behind it.
 */
#include "StationFixture.h"
#include "kitchen/stations/TapBehaviour.h"
#include "kitchen/stations/TapBoardCell.h"

namespace kitchen::testing {
namespace {

constexpr const char* kBoard = "Level/Boards/Board/Place";

class TapBoardTest : public StationTest {
protected:
    TapBoardCell& Board() { return Station<TapBoardCell>(kBoard); }
    // The taps a cut needs at the board's slot level.
    void SetTaps(int taps) {
        // The same count fills all four entries, so it doesn't matter which of them the board
        // reads. Upgrade() then has to run for the new values to count.
        SetSlot(SlotType::TapBoard_0, 1, {taps, taps, taps, taps}, {0, 0, 0, 0});
        Board().Upgrade();
    }
    // Takes a cucumber from the crate by a tap; the crate sends it to the board.
    DragAndDropItem& BringCucumber() {
        level::GamePlayController::OnGameStart.Raise();
        Frame();
        auto* cucumber = ItemIn("Level/Crate");
        EXPECT_NE(cucumber, nullptr);
        Tap(cucumber->GetObject());
        EXPECT_EQ(ItemIn(kBoard), cucumber);
        return *cucumber;
    }
    std::string Picture(const DragAndDropItem& item) const { return item.ItemImage()->sprite.value; }
};

TEST_F(TapBoardTest, TapsPerPictureFollowTheTapAmount) {
    // The divider does not simply grow with the taps: 2 taps give 2, while 3 and 4 fall back to 1.
    // With 4 taps each tap therefore shows a new picture, which the next test relies on.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {11, 3}, {12, 4}};
    for (const auto& [taps, divider] : cases) EXPECT_EQ(TapBoardCell::DividerFor(taps), divider) << taps;
}

TEST_F(TapBoardTest, ACutStepsThroughItsPicturesThenBecomesItsResultAtTheRawPrice) {
    SetTaps(4);
    auto& cucumber = BringCucumber();
    EXPECT_TRUE(cucumber.RaycastLock());
    // Read before the cut, because the cucumber is gone from the board when the result's price is
    // compared with it.
    const int rawPrice = cucumber.GetPriceOfTheItem();
    std::vector<std::string> seen;
    for (int tap = 1; tap <= 3; ++tap) {
        Tap(At(kBoard + std::string("/Cell")));
        seen.push_back(Picture(cucumber));
        EXPECT_EQ(Board().TapCounter(), tap);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"ferry/tomato-slice", "ferry/eggs", "ferry/biscuit-1"}));
    Tap(At(kBoard + std::string("/Cell")));
    auto* slices = ItemIn(kBoard);
    ASSERT_NE(slices, nullptr);
    EXPECT_EQ(slices->initialFoodTypeID, Kind("Ingredient_3"));
    EXPECT_EQ(slices->GetPriceOfTheItem(), rawPrice);
    EXPECT_FALSE(slices->RaycastLock());
    EXPECT_FALSE(Board().ImageOfTheCell()->raycastTarget);
    EXPECT_FALSE(cucumber.GetObject().ActiveInHierarchy());  // back in its pool
}

TEST_F(TapBoardTest, WithoutAnItemOfTheResultTheCutItemStaysAndIsFreed) {
    SetTaps(2);
    // With no template for the result the last tap has nothing to spawn, so the board keeps the
    // same cucumber and only lifts its lock.
    controller->prefabDictinary.erase("Ingredient_3");
    auto& cucumber = BringCucumber();
    Tap(At(kBoard + std::string("/Cell")));
    Tap(At(kBoard + std::string("/Cell")));
    EXPECT_EQ(ItemIn(kBoard), &cucumber);
    EXPECT_FALSE(cucumber.RaycastLock());
}

TEST_F(TapBoardTest, ABoardThatNeverReadItsLevelCutsInOneTap) {
    map->upgradeInfo->UpgradeValues["TapBoard_0"] = 0;
    auto& place = engine::SceneFiles::Build(engine::ParseXml(R"(
<Object name="Spare" pos="700 380" size="200 140">
  <Object name="Cell" size="200 140"><Image/>
    <TapBoardCell slotType="TapBoard_0" cellType="DragAndDrop" acceptedFoodTypeDatas="Ingredient_2"/>
  </Object>
</Object>)",
                                                             "spare"),
                                            At("Level"));
    Frame();
    auto& spare = *place.FindInChildren<TapBoardCell>();
    EXPECT_EQ(spare.TapDivider(), 0);
    auto& cucumber = Spawn("Ingredient_2");
    // No drag takes place here, so the cell the item comes from is set by hand and the pick is
    // cleared again after placing.
    DragAndDropItem::attachedCell = &Station<DragAndDropCell>("Level/Crate");
    ASSERT_TRUE(spare.PlaceItemForCells(&cucumber));
    DragAndDropItem::ClearPick();
    Tap(*place.Find("Cell"));
    EXPECT_EQ(ItemIn("Level/Spare")->initialFoodTypeID, Kind("Ingredient_3"));
}

}  // namespace
}  // namespace kitchen::testing

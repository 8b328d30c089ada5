// The Morning Ferry's own kitchen with its real tables: its stations are wired so that food is
// supplied, cooked in its slot's time and handed on.

#include "../../shell/SavedGameFixture.h"
#include "data/common/CommonDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Pools.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "kitchen/core/DragAndDropCell.h"
#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/holders/IngredientCell.h"
#include "kitchen/stations/BurnableItem.h"
#include "kitchen/stations/BurnableItemCell.h"
#include "kitchen/stations/PreparedItem.h"
#include "kitchen/stations/SlotPreparedOneTapCell.h"
#include "kitchen/stations/TeaPotCell.h"
#include "kitchen/stations/UpgradableOneTapCells.h"
#include "level/GamePlayController.h"
#include "world/upgrades/LevelBasedUpgrader.h"
#include "world/upgrades/SlotUpgrader.h"

namespace kitchen::testing {
namespace {

// Loads the whole canvas of the map and starts a game on it, so each test begins one frame into a
// running level at the upgrade levels of the fixture's save.
class FerryKitchenTest : public shell::testing::SavedGameTest {
protected:
    void SetUp() override {
        SavedGameTest::SetUp();
        engine::Animator::Install();
        // The tables come before the canvas, so the stations find their data manager in place when
        // they are built. The frame between building and OnGameStart lets the new objects run once
        // before the event reaches them.
        auto& common = Root().AddChild("Data").Add<data::CommonDataManager>();
        data::CommonDataManager::Instance = common;
        common.SetDataManager(1);
        canvas = &engine::SceneFiles::Instantiate(engine::SceneFiles::RequireTemplate("GameCanvas/Map01"), Root());
        Frame();
        level::GamePlayController::OnGameStart.Raise();
        Frame();
    }
    void TearDown() override {
        // The picked item is static state that outlives a test, so it is dropped while the canvas
        // still stands. The pools are emptied last, after the base class has torn down its part.
        DragAndDropItem::ClearPick();
        SavedGameTest::TearDown();
        engine::Pools::Clear();
    }
    template <class T>
    std::vector<T*> All() const {
        return canvas->FindAllInChildren<T>();
    }
    // The dispenser of a kind.
    OneTapCell& SupplyOf(const char* kind) const {
        data::FoodTypeData foodType;
        data::FoodTypeData::TryParseExact(kind, foodType);
        for (auto* dispenser : All<OneTapCell>())
            if (dispenser->foodTypeID == foodType) return *dispenser;
        ADD_FAILURE() << "no dispenser of " << kind;
        return *All<OneTapCell>().front();
    }
    static void Tap(const engine::Object& target) {
        const glm::vec2 pixel = engine::Screen::ToPixels(target.WorldPosition());
        engine::Input::PointerDown(pixel);
        engine::Input::PointerUp(pixel);
        Frame();
    }
    // Six frames make a step of 0.1 s, so Steps(99) is 594 frames or 9.9 s.
    static int Steps(int count) {
        Frame(count * 6);
        return count;
    }

    // Every dish of the map is open, as for a player past its twentieth level.
    void OpenEveryDish() const {
        // The star list has to be in place before Upgrade is called, because the canvas was
        // already built without it. Forty entries reach well past level twenty.
        auto& unlock = data::CommonDataManager::Instance->dataManager->levelUnlockInfo.emplace();
        unlock.LevelStars.assign(40, 1);
        for (auto* upgrader : canvas->FindAllInChildren<world::LevelBasedUpgrader>(true)) upgrader->Upgrade();
        Frame();
    }
    // Gives the first cell of the slot, or null when there is none, so callers assert the result
    // before using it.
    template <class T>
    T* OfSlot(SlotType slot) const {
        for (auto* cell : All<T>())
            if (cell->slotType == slot) return cell;
        return nullptr;
    }

    engine::Object* canvas = nullptr;
};

TEST_F(FerryKitchenTest, AtLevelOneTheGrillHasOnePlaceAndCooksHalloumiInTenSeconds) {
    std::vector<BurnableItemCell*> grill;
    for (auto* cell : All<BurnableItemCell>())
        if (cell->slotType == SlotType::Cooker_0) grill.push_back(cell);
    ASSERT_EQ(grill.size(), 1u);  // the slot opens one place at level 1
    EXPECT_EQ(grill.front()->preparationTime, 10);
    Tap(SupplyOf("Food_0").GetObject());
    Steps(1);
    auto* halloumi = grill.front()->MainBurnableItem();
    ASSERT_NE(halloumi, nullptr);
    // Counting from the tap, 1 + 6 + 594 = 601 frames have run by now, slightly over 10 s, and the
    // halloumi is still raw. The countdown therefore starts a little after the tap, and one more
    // step completes it.
    Steps(99);
    EXPECT_FALSE(halloumi->isPrepared);
    Steps(1);
    EXPECT_TRUE(halloumi->isPrepared);
    // Being cooked isn't enough to be served: both locks must be off and the hit image must accept
    // raycasts, or a tap would miss the item.
    EXPECT_FALSE(halloumi->RaycastLock());
    EXPECT_FALSE(halloumi->TutorialLock());
    ASSERT_NE(halloumi->HitImage(), nullptr);
    EXPECT_TRUE(halloumi->HitImage()->raycastTarget);
}

TEST_F(FerryKitchenTest, TheSamovarFillsItsPlaceAtTheStartAndTheTeaBrews) {
    std::vector<PreparedItemCell*> tea;
    for (auto* cell : All<PreparedItemCell>())
        if (cell->slotType == SlotType::DrinkMachine) tea.push_back(cell);
    // Without this check an empty list would let both loops below pass without testing anything.
    ASSERT_FALSE(tea.empty());
    for (auto* place : tea) {
        ASSERT_NE(place->MainPreparedItem(), nullptr);
        EXPECT_TRUE(place->IsPreparing());
    }
    // Nothing was tapped: the tea was placed by the start of the game, and 6.1 s is enough to brew
    // it.
    Steps(61);
    for (auto* place : tea) EXPECT_TRUE(place->MainPreparedItem()->isPrepared);
}

TEST_F(FerryKitchenTest, APepperPanCooksOnceItsEggsLandAndTheSoupPotFillsItsCoasters) {
    OpenEveryDish();
    Tap(SupplyOf("BurnablePlate_0").GetObject());
    Steps(1);
    auto* stove = OfSlot<BurnableItemCell>(SlotType::Fryer_0);
    ASSERT_NE(stove, nullptr);
    ASSERT_NE(stove->MainPreparedItem(), nullptr);
    Steps(20);
    EXPECT_FALSE(stove->IsPreparing());  // an empty pan waits
    DragAndDropItem* eggs = nullptr;     // the one on top of the basket
    for (auto* source : All<IngredientCell>()) {
        if (source->foodTypeID.ToString() != "Ingredient_1") continue;
        const auto* basket = source->RootTransform();
        // Walks from the last child to the first, since later children are drawn on top and a tap
        // hits the topmost. The decrement inside the condition keeps the unsigned index from
        // wrapping at zero, and the eggs check ends the walk at the first find.
        for (size_t i = basket->ChildCount(); i-- > 0 && !eggs;) eggs = DragAndDropItem::GetMainItem(&basket->Child(i));
    }
    ASSERT_NE(eggs, nullptr);
    Tap(eggs->GetObject());
    // Only the single frame inside Tap has passed, so the eggs land and start the pan within it.
    EXPECT_TRUE(stove->IsPreparing());
    Steps(101);
    EXPECT_TRUE(stove->MainBurnableItem()->isPrepared);

    auto* pot = OfSlot<SlotPreparedOneTapCell>(SlotType::Heater);
    ASSERT_NE(pot, nullptr);
    Tap(pot->GetObject());
    Steps(1);
    EXPECT_TRUE(pot->IsPreparing());
    // No second tap follows: when the pot's time runs out, the soup reaches the coaster by itself.
    Steps(81);
    EXPECT_FALSE(pot->IsPreparing());
    int bowls = 0;
    for (auto* coaster : All<DragAndDropCell>()) {
        if (coaster->slotType != SlotType::Heater) continue;
        const auto* root = coaster->RootTransform();
        // A coaster's root also holds children that aren't items; GetMainItem gives null for those
        // and they count as zero.
        for (size_t i = 0; i < root->ChildCount(); ++i) bowls += DragAndDropItem::GetMainItem(&root->Child(i)) ? 1 : 0;
    }
    EXPECT_EQ(bowls, 1);  // the one coaster open at level 1
}

}  // namespace
}  // namespace kitchen::testing

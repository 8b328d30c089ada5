// The in-level tutorial in the test kitchen: the bin's side chain started by the first burn, how
// it links back into a running chain, and why a double tap must not throw away the item a step
// waits for.

#include "../kitchen/KitchenFixture.h"
#include "data/save/SaveManager.h"
#include "kitchen/stations/BurnableItem.h"
#include "tutorial/DisposeState.h"
#include "tutorial/GameTutorialManager.h"
#include "tutorial/OneTapCellState.h"
#include "tutorial/TutorialStateList.h"
#include "tutorial/WaitNewCustomer.h"

namespace kitchen::testing {
namespace {

using tutorial::GameTutorialManager;
using tutorial::TutorialEvent;
using tutorial::TutorialStateList;

inline constexpr const char* kHalloumi = R"(
<Object name="Halloumi 1" size="80 80">
  <Object name="Item" size="80 80"><Image/><BurnableItem initialFoodTypeID="Food_0" isMainItem="true"/></Object>
</Object>)";

// The test kitchen has no map and plays no level: the manager asks the table for "00_00".
constexpr const char* kChainKey = "00_00";

data::FoodTypeData Kind(const char* text) {
    data::FoodTypeData kind;
    data::FoodTypeData::TryParseExact(text, kind);
    return kind;
}

class LevelTutorialTest : public KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        Pool("Food_0", kHalloumi);
        manager = &kitchen->Add<GameTutorialManager>();
        controller->tutorialManager = manager;
    }
    void TearDown() override {
        TutorialStateList::TutorialDic().erase(kChainKey);
        KitchenTest::TearDown();
    }

    // A chain of a tap on the tomato and a wait for a customer, started as a level starts it.
    void StartTomatoChain() {
        auto& chain = TutorialStateList::TutorialDic()[kChainKey];
        chain.clear();
        chain.push_back(std::make_unique<tutorial::OneTapCellState>(Kind("Ingredient_0")));
        chain.push_back(std::make_unique<tutorial::WaitNewCustomer>());
        manager->Init();
        manager->StartTutorial(nullptr);
        Frame(2);
    }
    engine::Object& Burnt() {
        engine::Object* halloumi = controller->SpawnNewItem(Kind("Food_0"));
        auto* item = dynamic_cast<BurnableItem*>(DragAndDropItem::GetMainItem(halloumi));
        item->isBurned = true;
        item->SetCurrentTypeID(Kind("Garbage_0"));
        return *halloumi;
    }
    bool InBin() const { return manager->currentState && dynamic_cast<tutorial::DisposeState*>(manager->currentState); }

    GameTutorialManager* manager = nullptr;
};

TEST_F(LevelTutorialTest, TheFirstBurnShowsTheBinOnceAndThrowingItAwayEndsTheTutorial) {
    engine::Object& halloumi = Burnt();
    manager->UpdateState(TutorialEvent::ItemBurned, &halloumi, nullptr);
    Frame(2);
    ASSERT_TRUE(manager->isTutorialActive);
    ASSERT_TRUE(InBin());
    EXPECT_TRUE(data::SaveManager::GetIsGarbageTutorialCompleted()) << "saved at once";
    EXPECT_EQ(manager->currentState->NextState, nullptr);

    // Only a burnt item landing in the bin will do.
    DragAndDropItem& tomato = Lay("Ingredient_0", "Level/Source");
    manager->UpdateState(TutorialEvent::DroppedToGarbage, tomato.RootTransform(), &At("Level/Bin"));
    EXPECT_TRUE(InBin());
    manager->UpdateState(TutorialEvent::DroppedToGarbage, &halloumi, &At("Level/Bin"));
    EXPECT_FALSE(manager->isTutorialActive);

    manager->UpdateState(TutorialEvent::ItemBurned, &Burnt(), nullptr);
    Frame(2);
    EXPECT_FALSE(manager->isTutorialActive) << "once per installation";
}

TEST_F(LevelTutorialTest, ABurnAfterTheLevelHasEndedStartsNothingAndSavesNothing) {
    controller->isGameFinished = true;
    manager->UpdateState(TutorialEvent::ItemBurned, &Burnt(), nullptr);
    Frame(2);
    EXPECT_FALSE(manager->isTutorialActive);
    EXPECT_EQ(manager->currentState, nullptr);
    EXPECT_FALSE(data::SaveManager::GetIsGarbageTutorialCompleted());
}

TEST_F(LevelTutorialTest, AfterTheBinTheChainGoesOnFromItsLastTapThatMadeAnItem) {
    StartTomatoChain();
    tutorial::TutorialState* tap = manager->currentState;
    DragAndDropItem& tomato = Lay("Ingredient_0", "Level/Source");
    Frame();
    manager->UpdateState(TutorialEvent::CellTapped, tomato.RootTransform(), &At("Level/Boards/Board1"));
    ASSERT_TRUE(dynamic_cast<tutorial::WaitNewCustomer*>(manager->currentState));

    engine::Object& halloumi = Burnt();
    manager->UpdateState(TutorialEvent::ItemBurned, &halloumi, nullptr);
    Frame(2);
    ASSERT_TRUE(InBin());
    EXPECT_EQ(manager->currentState->NextState, tap);
    manager->UpdateState(TutorialEvent::DroppedToGarbage, &halloumi, &At("Level/Bin"));
    EXPECT_EQ(manager->currentState, tap);
    EXPECT_TRUE(manager->isTutorialActive);
}

TEST_F(LevelTutorialTest, WithoutAnEarlierTapTheTutorialEndsAfterTheBin) {
    StartTomatoChain();
    engine::Object& halloumi = Burnt();
    manager->UpdateState(TutorialEvent::ItemBurned, &halloumi, nullptr);
    Frame(2);
    ASSERT_TRUE(InBin());
    EXPECT_EQ(manager->currentState->NextState, nullptr);
    manager->UpdateState(TutorialEvent::DroppedToGarbage, &halloumi, &At("Level/Bin"));
    EXPECT_FALSE(manager->isTutorialActive);
}

TEST_F(LevelTutorialTest, WhileAStepWaitsADoubleTapIsASingleTapButTheBinsStepThrowsAway) {
    // The tomato on a board has nowhere to go, so a quick second tap would throw it away.
    DragAndDropItem& tomato = Lay("Ingredient_0", "Level/Boards/Board1");
    Frame();
    StartTomatoChain();
    Tap(tomato);
    ASSERT_GT(tomato.lastClick, -1000) << "the step lets the tomato be tapped";
    Frame(3);
    Tap(tomato);
    Frame(30);
    EXPECT_EQ(ItemsIn("Level/Boards/Board1").size(), 1u);
    EXPECT_TRUE(manager->isTutorialActive);

    manager->UpdateState(TutorialEvent::ItemBurned, &Burnt(), nullptr);
    Frame(2);
    ASSERT_TRUE(InBin());
    Tap(tomato);
    Frame(3);
    Tap(tomato);
    Frame(30);
    EXPECT_TRUE(ItemsIn("Level/Boards/Board1").empty());
}

}  // namespace
}  // namespace kitchen::testing

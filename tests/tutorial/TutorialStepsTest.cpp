// The step kinds in the test kitchen: which reports end each of them, where the tapping steps
// point and what the talking steps say.

#include "../kitchen/KitchenFixture.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Text.h"
#include "kitchen/stations/BurnableItem.h"
#include "kitchen/stations/OneTapCell.h"
#include "tutorial/DisposeState.h"
#include "tutorial/DragItemState.h"
#include "tutorial/GameTutorialManager.h"
#include "tutorial/OneTapCellState.h"
#include "tutorial/RollState.h"
#include "tutorial/SwipeState.h"
#include "tutorial/TalkStates.h"
#include "tutorial/TipState.h"
#include "tutorial/WaitNewCustomer.h"
#include "tutorial/WaitPrepareState.h"
#include "tutorial/tutor/Tutor.h"
#include "tutorial/tutor/TutorPerson.h"
#include "tutorial/tutor/TutorPointer.h"

namespace kitchen::testing {
namespace {

using namespace tutorial;

// The text must be a well-formed kind such as "Food_0": the result of the parse is not checked
// here, so a typo would show only in a later expectation.
data::FoodTypeData Kind(const char* text) {
    data::FoodTypeData kind;
    data::FoodTypeData::TryParseExact(text, kind);
    return kind;
}

// Steps are built on the stack and called directly, without a running chain. The fixture supplies
// what they reach for: names for kinds and stations, a tutor to speak and point, and a manager
// known to the controller.
class TutorialStepsTest : public KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        Pool("Food_0", R"(<Object name="Halloumi 1" size="80 80">
          <Object name="Item" size="80 80"><Image/><BurnableItem initialFoodTypeID="Food_0" isMainItem="true"/></Object>
        </Object>)");
        // The map starts empty and gets just three names. Kinds left out, such as Drink_3, are
        // what the last test uses to see how a missing name is spoken.
        common->dataManager->foodTypeMap.emplace();
        (*common->dataManager->foodTypeMap)[Kind("Food_0")] = "Halloumi";
        (*common->dataManager->foodTypeMap)[Kind("Ingredient_0")] = "Tomato";
        (*common->dataManager->foodTypeMap)[Kind("Ingredient_1")] = "Eggs";
        // The drag step's sentence takes its station from here: Cooker_0 is read out as "Grill".
        common->dataManager->slotTypeMap.emplace();
        (*common->dataManager->slotTypeMap)[SlotType::Cooker_0] = "Grill";
        // The level's tutor where the game keeps it, under the tutorial on the canvas.
        engine::Object& panel = kitchen->AddChild("MenuCanvas").AddChild("TutorialPanel");
        // The tutor is created before the manager is added, as the lines below use manager->tutor
        // without ever assigning it.
        engine::SceneFiles::Instantiate(*engine::SceneFiles::LoadTemplate("Prefabs/Tutor/Tutor"), panel);
        manager = &kitchen->Add<GameTutorialManager>();
        controller->tutorialManager = manager;
        // No chain is started in this fixture, so the tutor is switched on by hand.
        manager->tutor->ActivateTheTutorial(true);
        Frame();
    }

    // An object holding a dispenser of a kind, as a station's object does.
    engine::Object& Dispenser(const char* kind) {
        engine::Object& object = kitchen->AddChild(std::string("Supply ") + kind);
        object.Add<engine::Image>();
        // A dispenser holds no item; its kind is only in the cell's foodTypeID. That makes it a
        // different source from a laid item, and a tap step has to recognise both.
        object.Add<OneTapCell>().foodTypeID = Kind(kind);
        return object;
    }
    // Reads the first text found under the tutor's person, so a further text placed ahead of it in
    // the prefab would change what these tests compare.
    std::string Said() const { return manager->tutor->Person()->GetObject().FindInChildren<engine::Text>()->text; }
    glm::vec2 PointedAt() const { return manager->tutor->Pointer()->GetObject().WorldPosition(); }

    GameTutorialManager* manager = nullptr;
};

// EndState is asked for its verdict alone: the steps are never started and the manager's current
// state plays no part. Each kind of step gets a report that ends it, and most also get a near miss
// with the wrong event or the wrong source.
TEST_F(TutorialStepsTest, EachStepIsDoneOnlyByItsOwnReportAboutItsOwnKind) {
    engine::Object& tomato = *Lay("Ingredient_0", "Level/Source").RootTransform();
    engine::Object& bread = *Lay("Ingredient_1", "Level/Bread").RootTransform();
    engine::Object& board = At("Level/Boards/Board1");
    engine::Object& tomatoes = Dispenser("Ingredient_0");
    engine::Object& breads = Dispenser("Ingredient_1");
    engine::Object* halloumi = controller->SpawnNewItem(Kind("Food_0"));
    auto* burnable = dynamic_cast<BurnableItem*>(DragAndDropItem::GetMainItem(halloumi));
    // Burning changes the item's current kind to Garbage_0, while the dispose step below is built
    // for Food_0. The step must still accept it, so comparing the current kind with its own would
    // not be enough.
    burnable->isBurned = true;
    burnable->SetCurrentTypeID(Kind("Garbage_0"));

    OneTapCellState tap(Kind("Ingredient_0"));
    OneTapToCustomerState serve(Kind("Ingredient_0"));
    WaitPrepareState wait(Kind("Ingredient_0"), WaitPrepareState::Message::DEFAULT);
    // With a station given, the report's source is the station and not the item: the board ends
    // this wait and the tomato does not, the reverse of the wait above. The swipe step follows the
    // same rule.
    WaitPrepareState waitAtBoard(Kind("Ingredient_0"), SlotType::Cooker_0, WaitPrepareState::Message::PRODUCT);
    RollState roll(Kind("Ingredient_1"));
    DisposeState dispose(Kind("Food_0"));
    WaitNewCustomer customer;
    TipState tip;
    SwipeState swipe(SwipeState::Direction::LEFT, Kind("Ingredient_0"), SlotType::Cooker_0);
    WelcomeState welcome("Tutorial_Welcome");
    // The step is held by reference, so all rows for one step question the same object. A step
    // that remembered an earlier report could upset the rows after it.
    struct Case {
        TutorialState& step;
        TutorialEvent event;
        engine::Object* source;
        bool done;
    };
    const Case cases[] = {
        {tap, TutorialEvent::CellTapped, &tomato, true},
        {tap, TutorialEvent::CellTapped, &tomatoes, true},
        {tap, TutorialEvent::CellTapped, &bread, false},
        {tap, TutorialEvent::CellTapped, &breads, false},
        {tap, TutorialEvent::ItemDropped, &tomato, false},
        {tap, TutorialEvent::CellTapped, nullptr, false},
        {serve, TutorialEvent::CellTapped, &tomato, true},
        {serve, TutorialEvent::ItemUnlocked, &tomato, false},
        {wait, TutorialEvent::ItemUnlocked, &tomato, true},
        {wait, TutorialEvent::ItemUnlocked, &bread, false},
        {wait, TutorialEvent::CellTapped, &tomato, false},
        {waitAtBoard, TutorialEvent::ItemUnlocked, &board, true},
        {waitAtBoard, TutorialEvent::ItemUnlocked, &tomato, false},
        {roll, TutorialEvent::ItemUnlocked, &bread, true},
        {roll, TutorialEvent::Swiped, &bread, false},
        {dispose, TutorialEvent::DroppedToGarbage, halloumi, true},
        {dispose, TutorialEvent::DroppedToGarbage, &tomato, false},
        {customer, TutorialEvent::NewCustomerEntered, nullptr, true},
        {customer, TutorialEvent::CellTapped, &tomato, false},
        {tip, TutorialEvent::TipTaken, nullptr, true},
        {swipe, TutorialEvent::Swiped, &board, true},
        {swipe, TutorialEvent::Swiped, &tomato, false},
        {welcome, TutorialEvent::ContinueClick, nullptr, true},
        {welcome, TutorialEvent::CellTapped, &tomato, false},
    };
    // A null source is a valid report, as for a new customer or a tip, hence the guard when the
    // name is printed. The tap step must turn it down without reading it.
    for (const auto& [step, event, source, done] : cases)
        EXPECT_EQ(step.EndState(event, source, nullptr), done)
            << typeid(step).name() << " " << static_cast<int>(event) << " " << (source ? source->Name() : "none");
}

TEST_F(TutorialStepsTest, ATapStepPointsAtTheLastItemOfItsKindAndAServeStepAtTheFirst) {
    // Two tomatoes on the boards, each allowed by the step.
    DragAndDropItem& first = Lay("Ingredient_0", "Level/Boards/Board1");
    // The boards stand at different places, so the hand's position tells which of two equal
    // tomatoes was chosen.
    DragAndDropItem& second = Lay("Ingredient_0", "Level/Boards/Board2");
    Frame();
    OneTapCellState tap(Kind("Ingredient_0"));
    tap.StartState(nullptr, nullptr);
    EXPECT_EQ(PointedAt(), second.GetObject().WorldPosition());
    EXPECT_EQ(Said(), "Tap here: Tomato!");

    // Undoes what the tap step set up, so that the serve step chooses among both tomatoes afresh
    // instead of finding the objects collected by the step before.
    GameTutorialManager::ReleaseAll();
    manager->tutorializedObjects.clear();
    OneTapToCustomerState serve(Kind("Ingredient_0"));
    serve.StartState(nullptr, nullptr);
    EXPECT_EQ(PointedAt(), first.GetObject().WorldPosition());
    EXPECT_EQ(Said(), "All set! Tap to serve the guest: Tomato.");
}

TEST_F(TutorialStepsTest, ADragStepSlidesTheHandFromItsItemToItsStationAndIsDoneByTheDropThere) {
    DragAndDropItem& tomato = Lay("Ingredient_0", "Level/Source");
    DragAndDropItem& bread = *Lay("Ingredient_1", "Level/Bread").RootTransform()->FindInChildren<DragAndDropItem>();
    Frame();
    DragItemState drag(Kind("Ingredient_0"), SlotType::Cooker_0);
    // The step has to be started before EndState is asked: the bread is refused below as not
    // allowed, and this is the call that sets the step up.
    drag.StartState(nullptr, nullptr);
    EXPECT_EQ(Said(), "Drag it over: Tomato to Grill.");
    // The hand moves during this step, so the test checks that it still shows after three frames
    // rather than comparing a position.
    Frame(3);
    EXPECT_TRUE(manager->tutor->Pointer()->GetObject().ActiveInHierarchy());

    engine::Object& board = At("Level/Boards/Board2");
    // Here the third argument matters: it is the station the item landed on. Board2 counts as
    // Cooker_0, just as Board1 does in the table of reports above.
    EXPECT_TRUE(drag.EndState(TutorialEvent::ItemDropped, tomato.RootTransform(), &board));
    EXPECT_FALSE(drag.EndState(TutorialEvent::ItemDropped, bread.RootTransform(), &board)) << "not allowed";
    // Item and station are the right ones again, so only the event can make this false.
    EXPECT_FALSE(drag.EndState(TutorialEvent::CellTapped, tomato.RootTransform(), &board));
}

TEST_F(TutorialStepsTest, TheTalksNameTheDishAndWhatGoesWithItAndTheLastOneClosesTheLesson) {
    // Without a kind the talk is the closing one, and it needs no name from the map.
    EXPECT_EQ(TapContinueState().GetTutorText(), "Well done, chef! The kitchen is yours now.");
    EXPECT_EQ(TapContinueState(Kind("Food_0")).GetTutorText(), "Next up: Halloumi!");
    // Companions are joined with commas in the order given, Ingredient_0 then Ingredient_1, hence
    // "Tomato, Eggs". With no companions the second sentence is dropped entirely, as the line
    // above shows.
    EXPECT_EQ(TapContinueState(Kind("Food_0"), {Kind("Ingredient_0"), Kind("Ingredient_1")}).GetTutorText(),
              "Next up: Halloumi! It goes with Tomato, Eggs.");
    // A kind the map does not name says nothing rather than a raw key.
    EXPECT_EQ(TapContinueState(Kind("Drink_3")).GetTutorText(), "Next up: !");
}

}  // namespace
}  // namespace kitchen::testing

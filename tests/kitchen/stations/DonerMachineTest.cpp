/*
 * Drives the doner spit through off, cooking, ready, turn and cut, using swipes sent as real
 * pointer input. SetUp gives the spit a small animator controller of its own, so that a turn and a
 * cut end after known times. The tests then move the clock on and ask the machine which state
 * object is current. A round begins only when the game start event is raised, and each swipe uses
 * up one frame, which the step counts allow for.
 */
#include "StationFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "kitchen/stations/DonerMachine.h"
#include "kitchen/stations/SwipeListener.h"

namespace kitchen::testing {
namespace {

// The spit's states: a turn and a cut each play for a quarter of a second.
constexpr const char* kSpit = R"(<Controller>
  <Trigger name="Start"/><Trigger name="Next"/><Trigger name="Turn"/><Trigger name="Cut"/>
  <Layer name="Base" default="turnedoff">
    <State name="turnedoff"><Transition to="cooking"><If param="Start"/></Transition></State>
    <State name="cooking"><Transition to="ready"><If param="Next"/></Transition></State>
    <State name="ready"><Transition to="turn"><If param="Turn"/></Transition></State>
    <State name="turn"><Clip length="0.25"/><Transition to="sliceable" exitTime="1"/></State>
    <State name="sliceable"><Transition to="cut"><If param="Cut"/></Transition></State>
    <State name="cut"><Clip length="0.25"/><Transition to="cooking" exitTime="1"/></State>
  </Layer>
</Controller>)";

class DonerMachineTest : public StationTest {
protected:
    void SetUp() override {
        StationTest::SetUp();
        auto& spit = At("Level/Doner/Spit");
        auto& animator = spit.Add<engine::Animator>();
        animator.SetController(engine::AnimatorController::Parse(engine::ParseXml(kSpit, "spit"), "Animations/Spit"));
        Doner().DonerAnimator = &animator;
    }
    DonerMachine& Doner() { return Station<DonerMachine>("Level/Doner"); }
    // A press on the spit and a drag by (dx, dy) pixels, through the real input.
    void Swipe(float dx, float dy) {
        const glm::vec2 from = engine::Screen::ToPixels(At("Level/Doner/Spit").WorldPosition());
        engine::Input::PointerDown(from);
        engine::Input::PointerMove(from + glm::vec2(dx, -dy) * 0.5f);
        engine::Input::PointerMove(from + glm::vec2(dx, -dy));
        engine::Input::PointerUp(from + glm::vec2(dx, -dy));
        Frame();
    }
    int FilledTrays() const {
        return (ItemIn("Level/Slices/Tray1/Place") ? 1 : 0) + (ItemIn("Level/Slices/Tray2/Place") ? 1 : 0);
    }
    // Asks by dynamic type, as CurrentState returns a reference to the base. Assert it before
    // casting to a state reference, because a failed reference cast throws.
    template <class State>
    bool In() {
        return dynamic_cast<State*>(&Doner().CurrentState()) != nullptr;
    }
};

TEST_F(DonerMachineTest, StartsOffAndATapDoesNothing) {
    EXPECT_TRUE(In<DonerMachine::TurnOffState>());
    Tap(At("Level/Doner"));
    Steps(30);
    EXPECT_TRUE(In<DonerMachine::TurnOffState>());
    EXPECT_EQ(FilledTrays(), 0);
}

TEST_F(DonerMachineTest, CooksTurnsAndCutsIntoEveryEmptyTrayIgnoringSwipesOutOfTurn) {
    level::GamePlayController::OnGameStart.Raise();
    EXPECT_TRUE(In<DonerMachine::CookingState>());
    Swipe(-120, 0);  // a turn while cooking
    // The swipe took 1 frame and these steps take 354, so 355 frames or about 5.92 s have run. The
    // next two steps bring it to 367 frames, just past 6 s.
    Steps(59);       // the slot's 6 s at level 1
    EXPECT_TRUE(In<DonerMachine::CookingState>());
    Steps(2);
    ASSERT_TRUE(In<DonerMachine::ReadyState>());
    Swipe(0, -120);  // a cut before the turn
    EXPECT_FALSE(dynamic_cast<DonerMachine::ReadyState&>(Doner().CurrentState()).IsSlice());
    Swipe(-120, 0);
    EXPECT_TRUE(In<DonerMachine::TurnState>());
    Swipe(-120, 0);  // a second turn while turning
    // Half a second is twice the length of the turn clip, which leaves time for the exit back to
    // ready.
    Seconds(0.5);
    ASSERT_TRUE(In<DonerMachine::ReadyState>());
    // Ready serves both before and after the turn; IsSlice tells the two apart and decides which
    // swipe counts.
    EXPECT_TRUE(dynamic_cast<DonerMachine::ReadyState&>(Doner().CurrentState()).IsSlice());
    Swipe(0, -120);
    Swipe(0, -120);  // a second cut while the knife runs
    Seconds(0.5);
    EXPECT_EQ(FilledTrays(), 2);
    EXPECT_TRUE(In<DonerMachine::CookingState>());
    Steps(61);
    EXPECT_TRUE(In<DonerMachine::ReadyState>());  // one cook cycle, not two
}

TEST_F(DonerMachineTest, ResetReturnsToOffWithTheFireOut) {
    level::GamePlayController::OnGameStart.Raise();
    Steps(10);
    level::GamePlayController::OnResetGameMechanics.Raise();
    EXPECT_TRUE(In<DonerMachine::TurnOffState>());
    // Ten seconds is longer than the 6 s cook, so a countdown that outlived the reset would show
    // up here as a change of state.
    Steps(100);
    EXPECT_TRUE(In<DonerMachine::TurnOffState>());
}

TEST_F(DonerMachineTest, ASwipeTakesTheDirectionOfItsFirstMove) {
    auto& listener = Station<SwipeListener>("Level/Doner/Spit");
    std::string seen;
    listener.OnSwipeUp.AddListener([&] { seen += "U"; });
    listener.OnSwipeDown.AddListener([&] { seen += "D"; });
    listener.OnSwipeLeft.AddListener([&] { seen += "L"; });
    listener.OnSwipeRight.AddListener([&] { seen += "R"; });
    // Sideways wins only when x is larger than y in size: {-5, 1} gives L, while the tie {3, 3}
    // goes to the vertical and gives U. Up needs y above zero, so {0, 0} ends as D.
    const glm::vec2 moves[] = {{-5, 1}, {5, -1}, {0, 5}, {1, -5}, {3, 3}, {0, 0}};
    for (const glm::vec2 move : moves) {
        engine::PointerEvent event;
        event.delta = move;
        listener.OnPointerDown(event);
        listener.OnDrag(event);
        listener.OnDrag(event);  // the same press reports once
    }
    EXPECT_EQ(seen, "LRUDUD");
}

}  // namespace
}  // namespace kitchen::testing

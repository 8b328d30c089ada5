/*
 * Checks the moving and glowing parts around the stations: a ladle, a machine's animator, a
 * pulsing overlay, a burning item, an oven shovel, a fire, a lamp and a row of landing lights.
 * Most tests set a cause directly, by raising a level event, invoking a cell's OnPrepare or
 * writing its time left, then let a known time pass and read an animator bool, an alpha, a scale
 * or a position. Checks sit shortly before and after the expected moment, because time moves in
 * whole frames. The pot is built for each test on top of the shared station kitchen, and the ladle
 * and machine tests raise the game start first so that their listeners are in place.
 */
#include "StationFixture.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Image.h"
#include "kitchen/stations/AnimPeriodController.h"
#include "kitchen/stations/BurnableItem.h"
#include "kitchen/stations/CookingSpriteAnimator.h"
#include "kitchen/stations/OvenShovelCell.h"
#include "kitchen/stations/SlotAmountBasedAnimPlayer.h"

namespace kitchen::testing {
namespace {

// A stirring clip of one second, and a machine animator with the working bools.
constexpr const char* kStir = R"(<Controller><Bool name="canSpin"/><Layer name="Base" default="still">
  <State name="still"><Clip length="1"/></State></Layer></Controller>)";
// The same bool as in the stirring controller, but the state has no clip, so the period of the
// animation is zero.
constexpr const char* kNoClip = R"(<Controller><Bool name="canSpin"/><Layer name="Base" default="still">
  <State name="still"/></Layer></Controller>)";
constexpr const char* kMachine = R"(<Controller><Bool name="Start"/><Bool name="End"/><Int name="SlotNumber"/>
  <Layer name="Base" default="idle"><State name="idle"/></Layer></Controller>)";

// A pot of two cooking places with a ladle and an overlay of its own.
constexpr const char* kPot = R"(
<Object name="Pot" pos="600 -380" size="300 140">
  <SlotUpgrader slotType="Fryer_0"/>
  <Animator/>
  <SlotAmountBasedAnimPlayer anim="/Canvas/Level/Pot"/>
  <Object name="Machine" size="300 140">
    <Slot/>
    <Object name="A" pos="-70 0" size="120 120">
      <Object name="Cell" size="120 120"><Image/><PreparedItemCell slotType="Fryer_0" cellType="DragAndDrop" acceptedFoodTypeDatas="Food_0" isAutomatic="false"/></Object>
    </Object>
    <Object name="B" pos="70 0" size="120 120">
      <Object name="Cell" size="120 120"><Image/><PreparedItemCell slotType="Fryer_0" cellType="DragAndDrop" acceptedFoodTypeDatas="Food_0" isAutomatic="false"/></Object>
    </Object>
    <Object name="Ladle" size="40 80"><Animator/><LadleAnimPeriodController/>
      <Object name="Steam" size="10 10"><ParticleSystem playOnAwake="false"/></Object>
    </Object>
    <Object name="Glow" size="300 140"><Image/><CookingSpriteAnimator/></Object>
  </Object>
</Object>)";

// Adds the pot to the station kitchen. The slot row is replaced before the pot is built, so its
// cells are set up from the 5 s row and not from the 6 s one of the base fixture.
class StationEffectsTest : public StationTest {
protected:
    void SetUp() override {
        StationTest::SetUp();
        SetSlot(SlotType::Fryer_0, 1, {1, 1, 1, 1}, {5, 5, 5, 5});
        // The pot must be built under Level, because its XML refers to its own animator by the
        // full path /Canvas/Level/Pot.
        pot = &engine::SceneFiles::Build(engine::ParseXml(kPot, "pot"), At("Level"));
        Frame();
        // The controllers go on after a frame has run, so the animators are live by then. Until
        // this point they lack the bools that the tests read.
        Control(At("Level/Pot"), kMachine);
        Control(At("Level/Pot/Machine/Ladle"), kStir);
    }
    // The object needs an Animator already, as the pointer is used unchecked. A second call swaps
    // the controller, which one test uses to take the ladle's clip away.
    static void Control(engine::Object& object, const char* controller) {
        object.Get<engine::Animator>()->SetController(
            engine::AnimatorController::Parse(engine::ParseXml(controller, "test"), "Animations/Test"));
    }
    PreparedItemCell& Place(const char* name) {
        return Station<PreparedItemCell>(std::string("Level/Pot/Machine/") + name);
    }
    bool Stirring() { return At("Level/Pot/Machine/Ladle").Get<engine::Animator>()->GetBool("canSpin"); }
    bool Working() { return At("Level/Pot").Get<engine::Animator>()->GetBool("Start"); }
    // Starts a countdown of some seconds on a place, as a placement would.
    void Cook(const char* name, int seconds) {
        auto& place = Place(name);
        // The time is set before the item lands, because the placement is what starts the
        // countdown.
        place.SetPreperationTimeIndex(seconds);
        EXPECT_TRUE(place.PlaceItemForCells(&Spawn("Food_0")));
    }

    engine::Object* pot = nullptr;
};

TEST_F(StationEffectsTest, TheLadleStirsForTheWholeClipsThatCoverTheCookingTime) {
    level::GamePlayController::OnGameStart.Raise();
    level::GamePlayController::OnGameStart.Raise();  // a second start adds no second listener
    struct Case {
        float cooking;
        float stirring;
    };
    auto& ladle = Station<LadleAnimPeriodController>("Level/Pot/Machine/Ladle");
    // The stir lasts the whole clips that fit in the cooking time plus one more: 2.9 s gives 2 + 1
    // = 3, and an exact 3 s gives 3 + 1 = 4. With a clip of one second, clips and seconds are the
    // same number.
    for (const Case c : {Case{5, 6}, Case{0.5f, 1}, Case{2.9f, 3}, Case{3, 4}}) {
        SCOPED_TRACE(c.cooking);
        auto& place = Place("A");
        // The time left is written by hand and the event invoked without any item, so only the
        // ladle's own timing is tested. It has to be written first, as the ladle reads it when the
        // event comes.
        place.waitingTimeLeft = c.cooking;
        place.OnPrepare.Invoke();
        // For 5 s of cooking the checks fall at 5.95 s and 6.05 s, either side of the sixth clip's
        // end. Each case runs until the ladle is still, so the next one starts fresh.
        Seconds(c.stirring - 0.05);
        EXPECT_TRUE(Stirring());
        Seconds(0.1);
        EXPECT_FALSE(Stirring());
        EXPECT_FALSE(ladle.IsStirring());
    }
}

TEST_F(StationEffectsTest, ARestartStopsTheLadleAndAClipOfNoLengthNeverStirs) {
    level::GamePlayController::OnGameStart.Raise();
    Place("A").waitingTimeLeft = 5;
    Place("A").OnPrepare.Invoke();
    Frame(10);
    level::GamePlayController::OnGameRestart.Raise();
    // No frame runs after the restart event, so the ladle has to stop inside the event itself.
    EXPECT_FALSE(Stirring());
    // With a clip length of zero no number of clips can cover the cooking time, so OnPrepare must
    // leave the bool off.
    Control(At("Level/Pot/Machine/Ladle"), kNoClip);
    Place("A").OnPrepare.Invoke();
    Frame(10);
    EXPECT_FALSE(Stirring());
}

TEST_F(StationEffectsTest, TheMachineWorksWhileAnyPlaceCooks) {
    level::GamePlayController::OnGameStart.Raise();
    // The count is that of the pot's two cells, A and B, although the slot row in SetUp says 1.
    EXPECT_EQ(At("Level/Pot").Get<engine::Animator>()->GetInteger("SlotNumber"), 2);
    Cook("A", 2);
    Cook("B", 4);
    EXPECT_TRUE(Working());
    // After 2.1 s place A is done and B has about 1.9 s to go. Twenty more steps make 4.1 s, past
    // the end of both.
    Steps(21);
    EXPECT_TRUE(Working());  // one place is still cooking
    Steps(20);
    EXPECT_FALSE(Working());
}

TEST_F(StationEffectsTest, TheOverlayPulsesRestartsFromClearAndStopsAtOnce) {
    auto& glow = Station<CookingSpriteAnimator>("Level/Pot/Machine/Glow");
    auto& image = *At("Level/Pot/Machine/Glow").Get<engine::Image>();
    EXPECT_FALSE(glow.GetObject().ActiveSelf());
    glow.StartSpriteAnimation();
    Seconds(0.4);
    const float midFade = image.color.a;
    EXPECT_GT(midFade, 0.3f);
    // Two frames into a new pulse the alpha is still near zero. If the first pulse kept running
    // beside it, the alpha would stay near the value read above.
    glow.StartSpriteAnimation();
    Frame(2);
    EXPECT_LT(image.color.a, midFade);  // from clear again, one pulse only
    // Alpha and active flag are read with no frame in between, so the stop must take effect within
    // the call.
    glow.StopSpriteAnimation();
    EXPECT_EQ(image.color.a, 0);
    EXPECT_FALSE(glow.GetObject().ActiveSelf());
}

TEST_F(StationEffectsTest, TheOverlayOfAStationStopsOnlyOnceNoPlaceCooks) {
    auto& glow = Station<CookingSpriteAnimator>("Level/Pot/Machine/Glow");
    glow.StartIfNotWorking();
    // No frame runs in this test, so the time left is exactly what is written here. With 0.2 s
    // left the request to stop is refused and the overlay stays on.
    Place("A").waitingTimeLeft = 0.2f;
    glow.StopIfWorking();
    EXPECT_TRUE(glow.GetObject().ActiveSelf());
    Place("A").waitingTimeLeft = 0.1f;  // at most a step left counts as done
    glow.StopIfWorking();
    EXPECT_FALSE(glow.GetObject().ActiveSelf());
}

TEST_F(StationEffectsTest, ABurningItemPulsesAndASlowBurnFadesItsLookIn) {
    auto& halloumi = Spawn<BurnableItem>("Food_0");
    // Must be set before the item burns, since SetItemAsBurned looks at it to choose between a
    // fade and an immediate change.
    halloumi.slowBurn = true;
    halloumi.SetItemAsBurned();
    EXPECT_EQ(halloumi.ItemImage()->sprite.value, "ferry/halloumi-burnt");
    // The burnt sprite is in place at once, but at about half alpha. It is between 0.6 and 1 after
    // 0.25 s and full after 0.6 s in total.
    EXPECT_LT(halloumi.ItemImage()->color.a, 0.51f);
    Seconds(0.25);
    EXPECT_GT(halloumi.ItemImage()->color.a, 0.6f);
    EXPECT_LT(halloumi.ItemImage()->color.a, 1);
    Seconds(0.35);
    EXPECT_NEAR(halloumi.ItemImage()->color.a, 1, 1e-3f);
}

TEST_F(StationEffectsTest, TheOvenShovelSlidesInAndEmptyingBringsItHomeForGoodAndFreesTheItemOnlyThere) {
    auto& oven = Station<OvenShovelCell>("Level/Ovens/Oven/Shovel");
    auto& shovel = At("Level/Ovens/Oven/Shovel");
    auto& pizza = Spawn<BurnableItem>("BurnablePlate_0");
    ASSERT_TRUE(oven.PlaceItemForCells(&pizza));
    Seconds(0.2);
    EXPECT_TRUE(oven.IsSliding());
    // The item is taken away while the shovel is still sliding in. If that slide were left
    // running, it would carry the shovel on to x = 170 after the emptying had sent it home to 0.
    pizza.RemoveTheItem();
    oven.Flushed();
    Seconds(0.5);
    EXPECT_NEAR(shovel.GetTransform().position.x, 0, 1e-4f);
    EXPECT_EQ(oven.GetCellAnimState(), CellAnimState::StartDeactive);
    auto& next = Spawn<BurnableItem>("BurnablePlate_0");
    ASSERT_TRUE(oven.PlaceItemForCells(&next));
    Seconds(0.5);
    EXPECT_NEAR(shovel.GetTransform().position.x, 170, 1e-3f);
    // Since the placement 0.5 + 2.6 = 3.1 s have passed.
    Steps(26);  // cooked a tenth of a second ago: on its way out
    EXPECT_TRUE(next.isPrepared);
    EXPECT_TRUE(oven.IsSliding());
    EXPECT_TRUE(next.RaycastLock());  // no tap, nor the guide's hand, finds it on its way out
    Seconds(0.5);
    EXPECT_NEAR(shovel.GetTransform().position.x, 0, 1e-3f);
    // The lock is released only with the shovel back at x = 0, so a cooked pizza becomes available
    // at home and not on the way.
    EXPECT_FALSE(next.RaycastLock());
}

}  // namespace
}  // namespace kitchen::testing

namespace kitchen::testing {
namespace {

TEST_F(StationEffectsTest, TheFireBurnsWhileTheLevelRunsAndTheLampKicksEveryTwoSeconds) {
    auto& stove = engine::SceneFiles::Build(engine::ParseXml(R"(
<Object name="Flames" size="80 80">
  <FireEffectController startAnimationOnStart="false"/>
  <Object name="Fire" size="80 80"><ParticleAnimator/><ParticleSystem playOnAwake="false"/></Object>
  <Object name="Lamp" size="40 40"><KickEffect/></Object>
</Object>)",
                                                             "flames"),
                                            At("Level"));
    Frame();
    auto& fire = *stove.Find("Fire");
    level::GamePlayController::OnGameStart.Raise();
    // The fire object is active as built, and startAnimationOnStart only holds back the lighting.
    // From the pause on, its active flag follows the level events.
    EXPECT_TRUE(fire.ActiveSelf());  // not lit by the start, but nothing put it out yet
    level::GamePlayController::OnGamePause.Raise();
    EXPECT_FALSE(fire.ActiveSelf());
    level::GamePlayController::OnGameResume.Raise();
    EXPECT_TRUE(fire.ActiveSelf());
    level::GamePlayController::OnResetGameMechanics.Raise();
    EXPECT_FALSE(fire.ActiveSelf());

    auto& lamp = *stove.Find("Lamp");
    Seconds(0.1);
    EXPECT_GT(lamp.GetTransform().scale.x, 1.05f);
    // Disabling cuts the kick off halfway. The scale must return to 1, or the next kick would
    // start from a swollen lamp.
    lamp.SetActive(false);  // mid-swell
    Seconds(0.5);
    EXPECT_FLOAT_EQ(lamp.GetTransform().scale.x, 1);
    lamp.SetActive(true);
    Seconds(0.1);
    EXPECT_GT(lamp.GetTransform().scale.x, 1.05f);  // enabled again, it kicks again
}

}  // namespace
}  // namespace kitchen::testing

namespace kitchen::testing {
namespace {

TEST_F(StationEffectsTest, LandingLightsChaseThenBlinkTheMainLight) {
    auto& lights = engine::SceneFiles::Build(engine::ParseXml(R"(
<Object name="Lights" size="40 40"><Image/><HeliportLight/>
  <Object name="A" size="10 10"><Image/></Object><Object name="B" size="10 10"><Image/></Object>
</Object>)",
                                                              "lights"),
                                             At("Level"));
    // A null path stands for the main light on the root. The image's enabled flag is read, since
    // the lights are switched by it while their objects stay active.
    auto on = [&](const char* path) { return (path ? lights.Find(path) : &lights)->Get<engine::Image>()->Enabled(); };
    Frame();
    Seconds(0.1);
    EXPECT_TRUE(on("A"));
    Seconds(0.2);
    EXPECT_FALSE(on("A"));
    EXPECT_TRUE(on("B"));
    // The samples fall at about 0.1, 0.3 and 0.5 s: A is lit, then B, then neither. The main light
    // is off at 0.5 s, on at 1.0 s and off again at 1.5 s.
    Seconds(0.2);  // the chase is over: the main light blinks off, on, off
    EXPECT_FALSE(on("B"));
    EXPECT_FALSE(on(nullptr));
    Seconds(0.5);
    EXPECT_TRUE(on(nullptr));
    Seconds(0.5);
    EXPECT_FALSE(on(nullptr));
}

}  // namespace
}  // namespace kitchen::testing

/*
 * Checks components that swap pictures, scroll them, or switch animator parameters and child
 * objects. Objects are built from XML and the scene is activated first; tests that need animator
 * parameters then install a small controller through the fixture. Results are read from the
 * animator, the image or the active flags of the children, often right after the call, because
 * many of these switches take effect without waiting for a frame.
 */
#include <string>
#include <vector>

#include "../ToolkitFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "shell/effects/AnimationSwitches.h"
#include "shell/effects/SpriteSwapping.h"

using namespace shell;
using namespace shell_test;
using engine::Animator;
using engine::Object;

namespace {

class SwapTest : public ShellTest {
protected:
    // Parses the controller from inline XML, so a test declares just the parameters and states it
    // reads. The object must already carry an Animator.
    void Control(Object& object, const std::string& controller) {
        object.Get<Animator>()->SetController(
            engine::AnimatorController::Parse(engine::ParseXml(controller, "test"), "Animations/Test"));
    }
};

// The single state has no transitions, so the Bool changes only when the component under test sets
// it.
const char* kHand = R"(<Controller><Bool name="Change"/><Layer name="Base" default="idle">
    <State name="idle"/></Layer></Controller>)";

TEST_F(SwapTest, PointerHandSwitchesOnlyOnceItKnowsItsAnimator) {
    Object& hand = Build(R"(<Object name="Hand"><Animator/><SpriteAnimator/></Object>)");
    scene->Activate();
    Control(hand, kHand);
    auto* sprite = hand.Get<SpriteAnimator>();
    auto* animator = hand.Get<Animator>();
    sprite->StartSpriteAnim();  // never initialised: nothing happens
    EXPECT_FALSE(animator->GetBool("Change"));
    sprite->StopSpriteAnimation();  // finds its animator first
    sprite->StartSpriteAnim();
    EXPECT_TRUE(animator->GetBool("Change"));
    sprite->StopSpriteAnimation();
    EXPECT_FALSE(animator->GetBool("Change"));
    sprite->StartSpriteAnimation();
    EXPECT_TRUE(animator->GetBool("Change"));
}

TEST_F(SwapTest, ChangerShowsOnePictureAndIgnoresIndexesOutside) {
    // With one child there is no second picture to change to, so starting the animation must leave
    // A visible.
    Object& single = Build(R"(<Object name="Single"><SpriteChanger childObjects="A"/><Object name="A"/></Object>)");
    Object& pair = Build(
        R"(<Object name="Pair"><SpriteChanger childObjects="A, B"/><Object name="A"/><Object name="B"/></Object>)");
    scene->Activate();
    Frames(1);
    EXPECT_FALSE(pair.Find("B")->ActiveSelf());
    auto* changer = pair.Get<SpriteChanger>();
    // Two children have the indexes 0 and 1, so -1 and 2 lie just outside on either side.
    for (int outside : {-1, 2}) {
        changer->ActivateTheObject(outside);
        EXPECT_TRUE(pair.Find("A")->ActiveSelf());
    }
    changer->StartTheAnim();
    EXPECT_TRUE(pair.Find("B")->ActiveSelf());
    EXPECT_FALSE(pair.Find("A")->ActiveSelf());
    single.Get<SpriteChanger>()->StartTheAnim();
    EXPECT_TRUE(single.Find("A")->ActiveSelf());
    // The change is temporary: within 19 frames, about a third of a second, the first picture is
    // back.
    Frames(19);
    EXPECT_TRUE(pair.Find("A")->ActiveSelf());
    EXPECT_FALSE(pair.Find("B")->ActiveSelf());
}

TEST_F(SwapTest, StripsScrollWithGameTimeAndImagesTakeTheirDeliveredEntry) {
    Object& strip = Build(R"(<Object name="Strip"><Image type="tiled"/><LoopedSprite/></Object>)");
    Object& poster =
        Build(R"(<Object name="Poster"><Image sprite="ui/coin"/><ChangableImage remoteIndex="2"/></Object>)");
    scene->Activate();
    // 600 frames are 10 seconds, and 10 / 100 gives an offset of 0.1.
    Frames(600);
    EXPECT_NEAR(strip.Get<engine::Image>()->tileOffset.x, 0.1f, 0.001f);  // a width every 100 s
    // Frames still run at scale 0, but game time stands still and so must the strip.
    engine::Time::SetScale(0);
    Frames(60);
    EXPECT_NEAR(strip.Get<engine::Image>()->tileOffset.x, 0.1f, 0.001f);
    // Index 2 needs at least three entries. A list of two and a null list both leave the picture
    // as it was.
    const std::vector<std::string> two{"ui/star", "ui/panel"};
    poster.Get<ChangableImage>()->ChangeImage(&two);
    poster.Get<ChangableImage>()->ChangeImage(nullptr);
    EXPECT_EQ(poster.Get<engine::Image>()->sprite.value, "ui/coin");
    const std::vector<std::string> three{"ui/star", "ui/panel", "ui/star-empty"};
    poster.Get<ChangableImage>()->ChangeImage(&three);
    EXPECT_EQ(poster.Get<engine::Image>()->sprite.value, "ui/star-empty");
}

TEST_F(SwapTest, StateCallbacksClearTriggersAndRollTheChance) {
    Object& pot = Build(R"(<Object name="Pot"><Animator/><AnimMovementHandler/><AnimSpeedSetter/></Object>)");
    scene->Activate();
    // The two behaviours sit on the pour state, so they run when Play enters it and not before.
    Control(pot, R"(<Controller><Bool name="Start"/><Bool name="End"/><Bool name="Continue"/><Float name="Chance"/>
        <Int name="State"/><Layer name="Base" default="idle"><State name="idle"/>
        <State name="pour"><AnimResetter/><AnimChance/></State></Layer></Controller>)");
    auto* animator = pot.Get<Animator>();
    EXPECT_FLOAT_EQ(animator->speed, 0.75f);
    animator->SetBool("Start", true);
    animator->SetBool("Continue", true);
    // -1 lies outside the range from 0 to 1, so the checks below pass only if a new value was
    // rolled.
    animator->SetFloat("Chance", -1);
    animator->Play("pour");
    EXPECT_FALSE(animator->GetBool("Start"));
    EXPECT_FALSE(animator->GetBool("Continue"));
    EXPECT_GE(animator->GetFloat("Chance"), 0);
    EXPECT_LE(animator->GetFloat("Chance"), 1);
    // Switching the object off and on again is what puts State at -1.
    pot.SetActive(false);
    pot.SetActive(true);
    EXPECT_EQ(animator->GetInteger("State"), -1);
}

TEST_F(SwapTest, DeactivatingAMenuLeavesItsHiddenChildrenAlone) {
    Object& menu = Build(R"(<Object name="Menu"><ScriptDeactivater/><Image/>
        <Object name="Shown"><Image/></Object><Object name="Later" active="false"><Image/></Object>
        <Object name="Helper"><Deactivator/></Object></Object>)");
    scene->Activate();
    EXPECT_FALSE(menu.Find("Helper")->ActiveSelf());
    menu.Get<ScriptDeactivater>()->DeactivateAllScriptsOfTheMenu();
    EXPECT_FALSE(menu.Get<ScriptDeactivater>()->Enabled());
    EXPECT_FALSE(menu.Get<engine::Image>()->Enabled());
    EXPECT_FALSE(menu.Find("Shown")->Get<engine::Image>()->Enabled());
    // Its image was skipped because the object was inactive when the menu was deactivated, so it
    // shows normally once switched on.
    menu.Find("Later")->SetActive(true);
    EXPECT_TRUE(menu.Find("Later")->Get<engine::Image>()->Enabled());
}

}  // namespace

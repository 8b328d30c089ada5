/*
 * Runs an Animator through a controller written as XML in this file and checks which state it is
 * in, what its clips do to a child object and in which order callbacks come. The fixture puts the
 * animator on Hero and a Bell on its child Body, then activates the scene; the tests set
 * parameters and step frames of 1/60 s. Bell and the recorders write to one shared journal,
 * emptied before each test, so whole sequences can be compared. Faulty controllers are parsed at
 * the end without a scene.
 */
#include "AnimationFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;
using namespace engine::animation_test;

namespace {

// Records state callbacks, as the controller file names it.
class Recorder : public StateBehaviour {
public:
    // Tells the recorder named in the controller file from one attached in code, as both write to
    // the same journal.
    std::string label = "recorder";
    // Binds the label to the attribute of that name in the controller's XML.
    static void Describe(Fields<Recorder>& fields) { fields("label", &Recorder::label); }
    void OnStateEnter(Animator&, const AnimatorStateInfo& state) override {
        journal.push_back(label + " enter " + std::string(state.name));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state) override {
        journal.push_back(label + " exit " + std::string(state.name));
    }
};
ENGINE_STATE_BEHAVIOUR(Recorder);

// Clears a bool whenever its state is entered, as the game's resetters do.
class ClearsStart : public StateBehaviour {
public:
    static void Describe(Fields<ClearsStart>&) {}
    // Changes a parameter from within the entry callback. The way out of "walk" asks for Start to
    // be false, so from here on that condition holds.
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override { animator.SetBool("Start", false); }
};
ENGINE_STATE_BEHAVIOUR(ClearsStart);

// Conditions inside one transition must all hold: "lucky" needs State equal to 2 and Chance above
// 0.5. State begins at -1, which already meets the "less than 0" on the way from "walk" to "idle".
// An exit time counts in plays of the state: "jump" ends after one play, which is 0.5 s at speed
// 2, or 15 frames. "hurt" has no clip and its time runs as if it lasted 1 s, so its exit time of
// 0.5 is 30 frames.
constexpr const char* kController = R"(<Controller>
  <Trigger name="Jump"/> <Trigger name="Hit"/> <Bool name="Start"/> <Int name="State" value="-1"/> <Float name="Chance"/>
  <Layer default="idle">
    <State name="idle">
      <Recorder label="file"/>
      <Transition to="jump"><If param="Jump"/></Transition>
      <Transition to="walk"><If param="Start"/></Transition>
      <Transition to="lucky"><If param="State" equals="2"/><If param="Chance" greater="0.5"/></Transition>
    </State>
    <State name="jump" speed="2">
      <Recorder label="file"/>
      <Clip length="0.5">
        <Track path="Body" property="position"><Key t="0" v="0 0"/><Key t="0.5" v="0 100"/></Track>
        <Track path="Body" property="active"><Key t="0" v="true"/><Key t="0.25" v="false"/></Track>
        <Call t="0" path="Body" call="Bell.Ring" arg="1"/>
        <Call t="0.25" path="Body" call="Bell.Ring" arg="2"/>
      </Clip>
      <Transition to="idle" exitTime="1"/>
    </State>
    <State name="walk">
      <ClearsStart/>
      <Clip length="1" loop="true"><Call t="0.5" path="Body" call="Bell.Ring" arg="3"/></Clip>
      <Transition to="idle"><If param="Start" is="false"/><If param="State" less="0"/></Transition>
    </State>
    <State name="lucky"/>
    <State name="hurt"><Transition to="idle" exitTime="0.5"/></State>
    <AnyState><Transition to="hurt"><If param="Hit"/></Transition></AnyState>
  </Layer>
</Controller>)";

class AnimatorTest : public AnimationTest {
protected:
    void SetUp() override {
        // Has to come first: it clears the caches and the journal and makes the scene used below.
        AnimationTest::SetUp();
        Object& hero = scene->Root().AddChild("Hero");
        hero.AddChild("Body").Add<Bell>();
        animator = &hero.Add<Animator>();
        animator->SetController(AnimatorController::Parse(ParseXml(kController, "Hero.xml"), "Hero"));
        scene->Activate();
    }
    std::string State() const { return std::string(animator->GetCurrentStateInfo().name); }
    Object& Body() const { return *scene->Find("Hero/Body"); }

    // Owned by the Hero object, so it is valid until TearDown drops the scene.
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerStartsAStateWhoseExitTimeEndsIt) {
    Frames(1);
    EXPECT_EQ(State(), "idle");
    animator->SetTrigger("Jump");
    Frames(1);
    EXPECT_EQ(State(), "jump");
    EXPECT_TRUE(Body().ActiveSelf());
    Frames(8);  // at speed 2 the 0.5 s clip is a quarter through
    // Eight frames at double speed are 0.267 s of the clip, and 0.267 / 0.5 * 100 = 53.3. The
    // frame that entered the state added no time of its own.
    EXPECT_NEAR(Body().GetTransform().position.y, 53.3f, 0.1f);
    EXPECT_FALSE(Body().ActiveSelf());
    // The call at 0.25 still reaches the Bell, although the track switches Body off at the same
    // mark.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"file enter idle", "file exit idle", "file enter jump", "ring 1", "ring 2"}));
    // Fourteen frames since entry make 0.467 s of the clip, one frame short of its end.
    Frames(6);
    EXPECT_EQ(State(), "jump");
    Frames(1);  // 15 frames at double speed play the clip once
    EXPECT_EQ(State(), "idle");
    EXPECT_NEAR(Body().GetTransform().position.y, 100, 0.1f);  // left on its last key
    Frames(5);
    EXPECT_EQ(State(), "idle");  // the trigger was used up
}

TEST_F(AnimatorTest, BoolsNumbersAndResetTriggers) {
    animator->SetTrigger("Jump");
    // No frame has looked at the trigger yet, so the reset leaves nothing behind.
    animator->ResetTrigger("Jump");
    Frames(2);
    EXPECT_EQ(State(), "idle");

    animator->SetBool("Start", true);
    Frames(1);
    EXPECT_EQ(State(), "walk");
    EXPECT_FALSE(animator->GetBool("Start"));  // a behaviour of the state cleared it on entry
    // A transition without an exit time does not wait for the clip: "walk" is left after one frame
    // of its 1 s loop.
    Frames(1);
    EXPECT_EQ(State(), "idle");  // Start is false and State below 0

    animator->SetInteger("State", 2);
    // "Greater" is strict, so exactly 0.5 is not enough.
    animator->SetFloat("Chance", 0.5f);
    Frames(1);
    EXPECT_EQ(State(), "idle");
    animator->SetFloat("Chance", 0.75f);
    Frames(1);
    EXPECT_EQ(State(), "lucky");
    // Unlike a trigger, a number is not used up by the transition it allowed.
    EXPECT_EQ(animator->GetInteger("State"), 2);
}

TEST_F(AnimatorTest, AnyStateTransitionAndPlayByName) {
    // Play changes the state at once; no frame is needed before the check.
    animator->Play("lucky");
    EXPECT_EQ(State(), "lucky");
    animator->SetTrigger("Hit");
    Frames(1);
    EXPECT_EQ(State(), "hurt");
    animator->SetTrigger("Hit");
    Frames(1);
    EXPECT_EQ(State(), "hurt");  // an any-state transition does not restart its own target
    // One frame of time has passed since entry. Had "hurt" started over, this would be 0.
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 1 / 60.0f, 1e-4f);
    // With the frame before, these make 30 frames, the state's exit time.
    Frames(29);
    EXPECT_EQ(State(), "idle");
    Frames(1);
    EXPECT_EQ(State(), "hurt");  // the unused trigger waited
    animator->ResetTrigger("Hit");
    Frames(30);
    EXPECT_EQ(State(), "idle");

    // The last argument starts the state part of the way through, as a fraction of its length.
    animator->Play("walk", 0, 0.25f);
    EXPECT_EQ(State(), "walk");
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.25f);
    // The counts are global, so they are cleared to judge only the two calls with unknown names.
    // Those must change nothing and log no engine error.
    Log::ResetCounts();
    animator->Play("nowhere");
    EXPECT_EQ(State(), "walk");
    animator->SetBool("Nothing", true);
    EXPECT_EQ(Log::EngineErrorCount(), 0);
}

TEST_F(AnimatorTest, EntryAndExitCallbacksInOrderAndDieWithTheirOwner) {
    // This second Bell serves only as the owner of the attachments, so that it can be destroyed
    // without touching the animator.
    auto& owner = scene->Find("Hero/Body")->Add<Bell>();
    Recorder attached;
    attached.label = "code";
    // Of the two attachments, one is for "jump" alone and the other also hears "idle". That is why
    // the journal has the "code" lines twice for "jump" and once for "idle", each time after the
    // recorder from the file.
    animator->AttachBehaviour("jump", attached, owner);
    animator->AttachBehaviour("", attached, owner);
    // No frame has run, so "idle" has not been entered yet and the journal starts without an exit
    // from it.
    animator->Play("jump");
    animator->Play("idle");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"file enter jump", "code enter jump", "code enter jump", "file exit jump",
                                        "code exit jump", "code exit jump", "file enter idle", "code enter idle"}));
    journal.clear();
    Destroy(owner);
    // Lets the destruction go through before the next state change; after it neither attachment
    // may report.
    Frames(1);
    animator->Play("jump");
    EXPECT_EQ(journal, (std::vector<std::string>{"file exit idle", "file enter jump"}));
}

TEST_F(AnimatorTest, LoopingCallsFireEachRoundAndTimeScaleZeroHoldsScaledAnimators) {
    // With State at 0 the condition "less than 0" fails, so "walk" keeps looping even though Start
    // is false.
    animator->SetInteger("State", 0);
    animator->Play("walk");
    Frames(150);  // 2.5 rounds of the 1 s clip
    // The calls at 0.5 s and 1.5 s have come. The one at 2.5 s lies right at the edge and is not
    // counted yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"ring 3", "ring 3"}));
    Time::SetScale(0);
    journal.clear();
    Frames(60);
    EXPECT_TRUE(journal.empty());
    // The animator now ignores the zero scale. Sixty frames are one round of the clip, so one ring
    // is due.
    animator->unscaledTime = true;
    Frames(60);
    EXPECT_EQ(journal, (std::vector<std::string>{"ring 3"}));
}

TEST_F(AnimatorTest, DisablingStartsOverUnlessAskedToKeepState) {
    animator->Play("lucky");
    animator->SetInteger("State", 5);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(State(), "idle");
    // Starting over covers the parameters too: -1 is the value given in the controller, not the 5
    // set above.
    EXPECT_EQ(animator->GetInteger("State"), -1);

    animator->keepStateOnDisable = true;
    animator->Play("lucky");
    animator->SetEnabled(false);
    Frames(1);
    animator->SetEnabled(true);
    EXPECT_EQ(State(), "lucky");
}

// Sets a parameter while waking, before the animator beside it has woken.
class EarlySetter : public Component {
    void Awake() override {
        auto& animator = *GetObject().Get<Animator>();
        animator.SetInteger("State", 4);
        animator.Play("lucky");
    }
};

TEST_F(AnimatorTest, ValuesSetBeforeTheAnimatorWakesAreKept) {
    Object& other = scene->Root().AddChild("Other");
    // The object stays inactive while it is put together, so both components wake on SetActive,
    // when the controller is already in place. EarlySetter is added first and wakes first, which
    // is the order under test.
    other.SetActive(false);
    other.Add<EarlySetter>();
    auto& late = other.Add<Animator>();
    late.controller = animator->controller;
    other.SetActive(true);
    Frames(1);
    EXPECT_EQ(late.GetInteger("State"), 4);
    EXPECT_EQ(late.GetCurrentStateInfo().name, "lucky");
}

TEST(AnimatorControllerTest, BadFilesNameTheLine) {
    struct Case {
        const char* xml;
        const char* message;
    };
    // Each file has one fault, and the message is a fragment its error must contain. The less
    // obvious ones are a transition with neither a condition nor an exit time, a number tested
    // without a comparison, and keys whose times run backwards.
    const Case cases[] = {
        {"<Controller><Layer><State name='a'><Transition to='a'><If "
         "param='x'/></Transition></State></Layer></Controller>",
         "unknown parameter"},
        {"<Controller><Bool name='x'/><Layer><State name='a'><Transition to='b'><If param='x'/></Transition></State>"
         "</Layer></Controller>",
         "no state \"b\""},
        {"<Controller><Layer><State name='a'><Transition to='a'/></State></Layer></Controller>", "exit time"},
        {"<Controller><Int name='n'/><Layer><State name='a'><Transition to='a'><If param='n'/></Transition>"
         "</State></Layer></Controller>",
         "greater="},
        {"<Controller><Layer><State name='a'><Wobble/></State></Layer></Controller>", "<Wobble>"},
        {"<Controller><Layer><State name='a'><Clip><Track property='size'><Key t='0' v='1'/></Track></Clip>"
         "</State></Layer></Controller>",
         "unknown property"},
        {"<Controller><Layer><State name='a'><Clip><Track property='alpha'><Key t='1' v='1'/><Key t='0' v='0'/>"
         "</Track></Clip></State></Layer></Controller>",
         "in order"},
        {"<Controller><Layer><State name='a'><Clip><Call t='0' call='Bell.Ring'/></Clip></State></Layer></Controller>",
         "needs an argument"},
        {"<Controller><Layer default='b'><State name='a'/></Layer></Controller>", "to start in"},
        {"<Controller><Layer><State name='a'><Clip><Track property='sprite'><Key t='0' v='ui/gone'/></Track></Clip>"
         "</State></Layer></Controller>",
         "unknown sprite \"ui/gone\""},
    };
    // Makes "ui/close" the one known sprite, so "ui/gone" is refused without any art being loaded.
    AssetNames::SetChecker("sprite", [](std::string_view name) { return name == "ui/close"; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        try {
            AnimatorController::Parse(ParseXml(c.xml, "Animations/Bad.xml"), "Bad");
            // Reached only when Parse did not throw.
            ADD_FAILURE() << "loaded";
        } catch (const LoadError& error) {
            EXPECT_NE(std::string(error.what()).find("Animations/Bad.xml:1"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace

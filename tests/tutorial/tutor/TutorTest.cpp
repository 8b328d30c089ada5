// The tutor as its template builds it: where the cook stands for a target, the drag hint's
// timing, the variant that darkens the screen, and the tap that lets a paused step go on.

#include "tutorial/tutor/Tutor.h"

#include <glm/geometric.hpp>

#include "../../shell/SavedGameFixture.h"
#include "commerce/abtests/ABTestManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tutorial/tutor/TutorPerson.h"
#include "tutorial/tutor/TutorPointer.h"

namespace {

using tutorial::Tutor;

// Builds one tutor from its template under a fresh canvas, calls it as a tutorial step would, and
// reads the outcome from its parts: the cook's anchor, the hand's position and alpha, the texts
// and which objects show. The drag test counts frames, because the hint moves one step a frame.
// The rules for sinking the bubble and for the screen zones are static functions and are tested on
// plain numbers. The time scale is shared with the engine, so the tests that stop it also see it
// running again.
class TutorTest : public shell::testing::SavedGameTest {
protected:
    void SetUp() override {
        SavedGameTest::SetUp();
        engine::Animator::Install();
        engine::Object& canvas = Root().AddChild("Canvas");
        canvas.Add<engine::Canvas>();
        engine::SceneFiles::Instantiate(engine::SceneFiles::RequireTemplate("Prefabs/Tutor/Tutor"), canvas);
        // One frame lets the new components wake before a test calls them.
        Frame();
        tutor = canvas.FindInChildren<Tutor>();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use tutor
        // without a check.
        ASSERT_NE(tutor, nullptr);
    }

    // Paths start at the tutor's own object and must exist, because the result of Find is
    // dereferenced.
    engine::Object& Part(const std::string& path) const { return *tutor->GetObject().Find(path); }
    bool Shown(const std::string& path) const { return Part(path).ActiveInHierarchy(); }
    // A target of the given canvas rectangle (centre and size) on the screen.
    engine::Object& Target(glm::vec2 centre, glm::vec2 size) {
        // Every call adds one more child of the same name. The tests use the returned reference
        // and never look a target up by name, so the earlier ones do not get in the way.
        engine::Object& target = Root().Find("Canvas")->AddChild("Target");
        target.SetSize(size);
        target.SetPosition(centre);
        return target;
    }
    // 0 is the left edge of the screen, 0.5 the middle and 1 the right edge.
    float PersonAnchor() const { return Part("Person").GetTransform().anchorMin.x; }
    float PointerAlpha() const { return Part("Pointer").Get<engine::Image>()->color.a; }

    Tutor* tutor = nullptr;
};

TEST_F(TutorTest, TheCookStandsOnTheSideTheTargetLeavesFree) {
    struct Case {
        const char* what;
        glm::vec2 centre, size;
        float anchor;
    };
    // The canvas is 1920 x 1080 around its centre; the thirds lie at x -326.4 and 307.2.
    const Case cases[] = {
        {"in the left third, low", {-700, -300}, {200, 100}, 1},
        {"across the left and middle thirds", {-330, -300}, {200, 100}, 1},
        {"in the right third", {700, -300}, {200, 100}, 0},
        {"in the middle third", {0, -300}, {200, 100}, 0},
        {"in the upper third, which counts as the right", {-700, 400}, {200, 100}, 0},
        {"across the middle and right thirds", {310, -300}, {200, 100}, 0},
    };
    for (const Case& c : cases) {
        // Starts each case from anchor 0.5, which no case expects, so a call that moved nothing
        // would fail instead of passing on the previous result.
        tutor->SetTutorPosition({Tutor::TutorPosition::MIDDLE});
        tutor->SetTutorPositionAccordingToPointer(&Target(c.centre, c.size));
        EXPECT_EQ(PersonAnchor(), c.anchor) << c.what;
        // The pivot follows the anchor, so the cook stands flush with his edge and on the bottom
        // of the screen.
        EXPECT_EQ(Part("Person").GetTransform().pivot, glm::vec2(c.anchor, 0)) << c.what;
    }
    // A drag from the left to the right leaves only the middle.
    tutor->SetTutorPositionAccordingToPointer(&Target({-700, -300}, {200, 100}), &Target({700, -300}, {200, 100}));
    EXPECT_EQ(PersonAnchor(), 0.5f);
    // The overload for two points follows the same rule: left and middle are taken, so the right
    // remains.
    tutor->SetTutorPositionAccordingToPointer(glm::vec2(-700, -300), glm::vec2(0, -300));
    EXPECT_EQ(PersonAnchor(), 1);
}

TEST_F(TutorTest, TheBubbleSinksJustBelowAnOrderAboveItAndNoFurther) {
    // A rectangle from its left, bottom, right and top.
    const auto rect = [](float l, float b, float r, float t) {
        // Corners run from the lower left over the upper left and upper right to the lower right.
        return Tutor::Corners{glm::vec2(l, b), glm::vec2(l, t), glm::vec2(r, t), glm::vec2(r, b)};
    };
    const Tutor::Corners bubble = rect(0, 0, 600, 270);
    const float clear = Tutor::kOrderClearance;
    // sink is the whole distance from the bubble's resting place, not a further step from sunkNow.
    struct Case {
        const char* what;
        std::vector<Tutor::Corners> orders;
        float sunkNow, sink;
    };
    // The bubble's top is at 270. An order whose lower edge is at 220 reaches 50 into it, one at
    // 150 reaches 120, and the deeper one decides. With the lower edge at -50, clearing it would
    // take 320 and the clearance, so the result stops at kMostSink.
    const Case cases[] = {
        {"no order", {}, 0, 0},
        {"an order beside it", {rect(650, 200, 800, 400)}, 0, 0},
        {"an order well above it", {rect(100, 400, 300, 600)}, 0, 0},
        {"an order reaching 50 into its top", {rect(100, 220, 300, 400)}, 0, 50 + clear},
        {"the same, with the bubble already sunk", {rect(100, 220, 300, 400)}, 50 + clear, 50 + clear},
        {"the lower of two orders decides", {rect(100, 220, 300, 400), rect(400, 150, 550, 400)}, 0, 120 + clear},
        {"an order below the bubble is not its business", {rect(100, -300, 300, -100)}, 0, 0},
        {"never deeper than the most", {rect(100, -50, 300, 200)}, 0, Tutor::kMostSink},
    };
    for (const Case& c : cases) {
        // The bubble as it stands, sunk by c.sunkNow.
        Tutor::Corners now = bubble;
        // The function gets the bubble where it stands now and has to add sunkNow back itself.
        // Otherwise a bubble already clear of its order would rise again, and the two places would
        // alternate.
        for (auto& corner : now) corner.y -= c.sunkNow;
        EXPECT_FLOAT_EQ(Tutor::SinkBelow(now, c.sunkNow, c.orders), c.sink) << c.what;
    }
}

TEST_F(TutorTest, ScreenZonesUseTheThirdsOfTheWindowFromItsLowerLeftCorner) {
    const glm::vec2 screen{1000, 600};
    EXPECT_EQ(Tutor::ZoneOf({0, 0}, screen), Tutor::TutorPosition::LEFT);
    // The borders belong to the lower zone: 330 is 0.33 of 1000 and 396 is 0.66 of 600, and both
    // still count as left.
    EXPECT_EQ(Tutor::ZoneOf({330, 396}, screen), Tutor::TutorPosition::LEFT);
    EXPECT_EQ(Tutor::ZoneOf({330.5f, 100}, screen), Tutor::TutorPosition::MIDDLE);
    EXPECT_EQ(Tutor::ZoneOf({660, 100}, screen), Tutor::TutorPosition::MIDDLE);
    EXPECT_EQ(Tutor::ZoneOf({661, 100}, screen), Tutor::TutorPosition::RIGHT);
    EXPECT_EQ(Tutor::ZoneOf({100, 397}, screen), Tutor::TutorPosition::RIGHT) << "above the lower two thirds";
    // RIGHT is what remains when neither left nor middle fits, which covers points too high up and
    // points outside the window.
    EXPECT_EQ(Tutor::ZoneOf({-1, 100}, screen), Tutor::TutorPosition::RIGHT) << "off the left edge";
}

// The origin stands for "no position". A target in the middle would otherwise send the cook to the
// left, so he is first put on the right, where an unwanted move shows.
TEST_F(TutorTest, ATargetAtTheOriginLeavesTheCookWhereHeIs) {
    tutor->SetTutorPosition({Tutor::TutorPosition::RIGHT});
    tutor->SetTutorPositionAccordingToPointer(&Target({0, 0}, {300, 300}));
    tutor->SetTutorPositionAccordingToPointer(glm::vec2(0));
    EXPECT_EQ(PersonAnchor(), 1);
}

TEST_F(TutorTest, TheDragHintSlidesTenUnitsASecondThenFadesAndStartsOver) {
    // Two world units take 0.2 s: 20 steps of 0.01 s, one a frame, then 50 steps of fading.
    const glm::vec2 from{-300, 0};
    // One world unit is 108 canvas units, so the hand travels 216, from -300 to -84, in steps of
    // 10.8.
    const glm::vec2 to{-300 + 2 * 108.0f, 0};
    auto x = [this] { return Part("Pointer").WorldPosition().x; };
    tutor->AnimateDrag(from, to);
    EXPECT_TRUE(Shown("Pointer"));
    EXPECT_FALSE(Shown("Pointer/ClickAnim")) << "a drag does not tap";
    EXPECT_FLOAT_EQ(x(), from.x);
    Frame(10);
    // Ten of 20 steps put the hand at -192. The tolerance of 1 is less than one step, so a frame
    // too many or too few fails.
    EXPECT_NEAR(x(), (from.x + to.x) / 2, 1);
    // 22 frames in all: the 20 steps of the slide are over and the fading has begun.
    Frame(12);
    EXPECT_FLOAT_EQ(x(), to.x);
    EXPECT_LT(PointerAlpha(), 1);
    const float fading = PointerAlpha();
    Frame(6);
    EXPECT_NEAR(PointerAlpha(), fading - 6 * Tutor::kDragFadeStep, 1e-4);
    EXPECT_FLOAT_EQ(x(), to.x) << "the hand fades where it ended";
    // This makes 78 frames, while one pass takes 70. The hand is opaque again and about eight
    // steps into the second slide, near -214 and so still before the halfway point at -192.
    Frame(50);
    EXPECT_EQ(PointerAlpha(), 1);
    EXPECT_LT(x(), (from.x + to.x) / 2) << "the second pass has begun";
    // Paused, the hint stands still.
    engine::Time::SetScale(0);
    const float still = x();
    Frame(10);
    EXPECT_EQ(x(), still);
    // The scale is engine-wide, so it is set back once the standstill has been checked.
    engine::Time::SetScale(1);
    tutor->Deactivate();
    EXPECT_FALSE(Shown("Pointer"));
    EXPECT_EQ(PointerAlpha(), 1);
}

TEST_F(TutorTest, APointerShownWithoutADragTaps) {
    tutor->ActivateTutorPointer(true, false);
    EXPECT_TRUE(Shown("Pointer/ClickAnim"));
    EXPECT_TRUE(Part("Pointer").Get<engine::Animator>()->GetBool(shell::SpriteAnimator::kChange));
    tutor->ActivateTutorPointer(false, false);
    EXPECT_FALSE(Shown("Pointer"));
    // The animator flag has to drop along with the hand, or it would still be set when the hand is
    // next shown.
    EXPECT_FALSE(Part("Pointer").Get<engine::Animator>()->GetBool(shell::SpriteAnimator::kChange));
}

TEST_F(TutorTest, TheDarkVariantHidesTheCookForGoodYetKeepsHisText) {
    auto& tests = Root().AddChild("Tests").Add<commerce::ABTestManager>();
    commerce::ABTestData variant;
    variant.id = Tutor::kExperimentId;
    variant.isActive = true;
    variant.index = 3;
    // The variant is delivered before the tutorial is shown, so that ActivateTheTutorial finds it
    // and darkens the screen.
    tests.ABTestDataChanged({variant});
    tutor->ActivateTheTutorial(true);
    EXPECT_TRUE(Shown("Background"));
    tutor->ActivateTutorPointer(true, false);
    EXPECT_TRUE(Shown("Pointer/SpriteMask"));
    tutor->ActivateTutorPerson(true);
    EXPECT_FALSE(Shown("Person"));
    tutor->SetText("Tap the grill");
    // The text is written although the cook is hidden, so callers need not know which variant
    // runs.
    EXPECT_EQ(Part("Person/Bubble/Text").Get<engine::Text>()->text, "Tap the grill");
    tutor->Deactivate();
    // Asks for the parts' own flags: a hidden parent would make them look put away even if they
    // were still switched on.
    EXPECT_FALSE(Part("Background").ActiveSelf());
    EXPECT_FALSE(Part("Pointer/SpriteMask").ActiveSelf());
}

TEST_F(TutorTest, WithoutAnExperimentTheCookSpeaksAndNothingDarkens) {
    tutor->ActivateTheTutorial(true);
    tutor->ActivateTutorPerson(true);
    // The text is set after the cook is shown, as showing him clears the bubble.
    tutor->SetText("Welcome aboard!");
    EXPECT_TRUE(Shown("Person"));
    EXPECT_FALSE(Shown("Background"));
    EXPECT_EQ(Part("Person/Bubble/Text").Get<engine::Text>()->text, "Welcome aboard!");
    tutor->ActivateTutorPerson(true);
    EXPECT_EQ(Part("Person/Bubble/Text").Get<engine::Text>()->text, "") << "showing the cook empties his bubble";
}

TEST_F(TutorTest, ShowingTheTutorialShowsThePanelThatWasPutAway) {
    // The parent is switched off here, not the tutor itself, so activating the tutor's own object
    // would not be enough to make it visible.
    Root().Find("Canvas")->SetActive(false);
    tutor->ActivateTheTutorial(true);
    EXPECT_TRUE(tutor->GetObject().ActiveInHierarchy());
}

TEST_F(TutorTest, ATapOnTheWaitingAreaLetsThePausedGameRunAgain) {
    tutor->ActivateTheTapToContinueObj(true);
    EXPECT_TRUE(tutor->IsTapToContinueActive());
    EXPECT_TRUE(Shown("TapToContinue/ContinueButton"));
    // Stopped time must not hold up the tap: the single frame that follows runs at scale 0 and
    // still has to bring the scale back to 1.
    engine::Time::SetScale(0);
    engine::Input::PointerDown({300, 200});
    engine::Input::PointerUp({300, 200});
    Frame();
    EXPECT_EQ(engine::Time::Scale(), 1);
    tutor->ActivateTheTapToContinueObj(false);
    EXPECT_FALSE(Shown("TapToContinue/ContinueButton"));
}

}  // namespace

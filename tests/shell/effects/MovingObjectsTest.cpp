/*
 * Checks components that move or resize things over time: camera size and zoom, parallax layers, a
 * marquee, linked objects, slides and a bobbing label. Objects are written as scene markup, woken
 * by activating the scene and then advanced by a set number of frames, 60 to a second. Expected
 * positions are worked out from those frame counts, so a changed duration in a component needs new
 * counts here. The pinch tests add simulated fingers on top.
 */
#include <algorithm>

#include "../ToolkitFixture.h"
#include "engine/core/Object.h"
#include "engine/scene/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/Touches.h"
#include "shell/effects/CameraViews.h"
#include "shell/effects/SlidingObjects.h"
#include "shell/effects/UpAndDownText.h"

using namespace shell;
using namespace shell_test;
using engine::Object;

namespace {

// The argument is width over height. 0.6 gives 5 and 0.5625 gives 4.6, while the squarer 0.75 and
// the wide 1.78 give no size, which means the camera keeps its own.
TEST(CameraFitTest, TallScreensGetTheirViewSizeAndOthersKeepTheirs) {
    EXPECT_EQ(CameraFixAspectRatio::SizeFor(1080.0f / 1800), 5.0f);
    EXPECT_EQ(CameraFixAspectRatio::SizeFor(1080.0f / 1920), 4.6f);
    EXPECT_EQ(CameraFixAspectRatio::SizeFor(1536.0f / 2048), std::nullopt);
    EXPECT_EQ(CameraFixAspectRatio::SizeFor(1920.0f / 1080), std::nullopt);
}

class MovingTest : public ShellTest {};

TEST_F(MovingTest, ParallaxLayersFollowTheCameraByTheirFactor) {
    Object& view = Build(R"(<Object name="View"><Camera/></Object>)");
    Object& far = Build(R"(<Object name="Hills" pos="0 50"><ParallaxScrolling parallaxFactor="2"/></Object>)");
    scene->Activate();
    Frames(1);
    view.SetPosition({100, 30});
    Frames(1);
    EXPECT_EQ(far.WorldPosition(), glm::vec2(50, 50));  // half as far, and never up or down
}

TEST_F(MovingTest, MarqueeTakesTenSecondsFirstThenTwentyFromTheRightAndStartsOverWhenHidden) {
    Object& panel = Build(R"(<Object name="News" size="600 60"><ObjectSlider slidingObject="Line"/>
        <Object name="Line" size="200 40"/></Object>)");
    scene->Activate();
    Object& line = *panel.Find("Line");
    // Where a pass ends: the line has gone left by its own width of 200 plus the run-out.
    const float end = 0.5f - (200 + ObjectSlider::kRunOut);
    Frames(300);
    // 300 frames are 5 s, half of the first pass of 10 s, which starts at 0 and so has its middle
    // at end / 2.
    EXPECT_NEAR(line.GetTransform().position.x, end / 2, 2);
    Frames(302);  // arrives, rests a frame, then jumps to the right edge
    // 600 is the width of the panel, where the longer passes begin.
    EXPECT_NEAR(line.GetTransform().position.x, 600, 5);
    Frames(600);
    EXPECT_NEAR(line.GetTransform().position.x, (600 + end) / 2, 5);  // half of a 20-second pass
    panel.Get<ObjectSlider>()->SetEnabled(false);
    // Disabling puts the line back at 0. Enabling it again begins with the short first pass, so 5
    // s later it is at end / 2 once more.
    EXPECT_EQ(line.GetTransform().position, glm::vec2(0));
    panel.Get<ObjectSlider>()->SetEnabled(true);
    Frames(300);
    EXPECT_NEAR(line.GetTransform().position.x, end / 2, 2);
}

TEST_F(MovingTest, FollowerShowsOnlyWithItsLeaderAndOneShotSlidesLandExactly) {
    Object& stage = Build(R"(<Object name="Stage"><Object name="Follower"/>
        <Object name="Leader" pos="40 10"><ObjectLinker objectToLink="/Stage/Follower"/></Object></Object>)");
    Object& leader = *stage.Find("Leader");
    Object& follower = *stage.Find("Follower");
    Object& slide = Build(
        R"(<Object name="Banner"><AnimateRectTransform startPosition="0 -200" finalPosition="0 0" duration="0.5"/></Object>)");
    scene->Activate();
    Frames(1);
    EXPECT_EQ(follower.WorldPosition(), leader.WorldPosition());
    Frames(8);
    // Nine frames of the 30 have run. At an even speed the banner would be at -200 + 200 * 0.3 =
    // -140, so being above -100 proves the fast start.
    EXPECT_GT(slide.GetTransform().position.y, -100);  // fast at first: past halfway in under a third
    leader.Get<ObjectLinker>()->SetEnabled(false);
    EXPECT_FALSE(follower.ActiveSelf());
    // The leader moves while the link is off, so the follower must pick up the new place when the
    // link returns and not show at the old one.
    leader.SetPosition({-5, 5});
    leader.Get<ObjectLinker>()->SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(follower.ActiveSelf());
    EXPECT_EQ(follower.WorldPosition(), glm::vec2(-5, 5));
    // Brings the banner to 32 frames in all, just past its 30, where it must rest exactly on its
    // final position.
    Frames(22);
    EXPECT_EQ(slide.GetTransform().position, glm::vec2(0));
}

TEST_F(MovingTest, LabelBobsBelowItsTopAndTheLossRisesFadesAndHides) {
    Object& label = Build(R"(<Object name="Loss" pos="0 100"><Text/><UpAndDownText/></Object>)");
    scene->Activate();
    auto* bob = label.Get<UpAndDownText>();
    bob->SetEnabled(false);
    bob->SetEnabled(true);  // still one bobbing
    float highest = 0;
    for (int frame = 0; frame < 240; ++frame) {
        Frames(1);
        highest = std::max(highest, label.GetTransform().position.y);
    }
    EXPECT_GT(highest, 110);
    // The upper bound would catch two bobbing routines that add up after the switch off and on
    // above.
    EXPECT_LE(highest, 240);
    bob->SetEnabled(false);
    // The loss effect is started with the bobbing off, so that it alone moves the label. It puts
    // the minus sign before the given text itself.
    bob->StartCloseCallEffect("5");
    EXPECT_EQ(label.Get<engine::Text>()->GetText(), "-5");
    Frames(61);
    // In one second the label rises by 120 from its place at 100.
    EXPECT_NEAR(label.GetTransform().position.y, 220, 0.01f);
    Frames(12);
    EXPECT_FALSE(label.Get<engine::Text>()->Enabled());
    // The label goes back to its starting height once hidden, so the next effect begins from there
    // and not from 220.
    EXPECT_EQ(label.GetTransform().position.y, 100);
}

}  // namespace

namespace {

// Adds touch input to the fixture. The touch state is static, so it is cleared on both sides of a
// test and no finger stays down for the next one.
class PinchTest : public MovingTest {
protected:
    void SetUp() override {
        MovingTest::SetUp();
        engine::Touches::Reset();
        engine::Touches::Install();
    }
    void TearDown() override {
        engine::Touches::Reset();
        MovingTest::TearDown();
    }
};

TEST_F(PinchTest, TwoFingersZoomWithinTheLimitsAndOtherCountsNever) {
    Object& map = Build(R"(<Object name="MapView"><Camera orthographicSize="120"/><CameraPinchToZoom/></Object>)");
    scene->Activate();
    auto* camera = map.Get<engine::Camera>();
    engine::Touches::Down(1, {400, 500});
    Frames(1);
    engine::Touches::Move(1, {300, 500});
    Frames(1);
    EXPECT_EQ(camera->orthographicSize, 120);  // one finger
    engine::Touches::Down(2, {600, 500});
    // A frame with both fingers resting 300 pixels apart (600 - 300) gives the next change its
    // starting distance.
    Frames(1);
    engine::Touches::Move(1, {280, 500});
    engine::Touches::Move(2, {620, 500});  // spread by 40 pixels: zoom in by 20
    Frames(1);
    // The fingers go from 300 to 340 pixels apart. Half of those 40 pixels comes off the view
    // size: 120 - 20 = 100.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 100);
    engine::Touches::Move(1, {380, 500});
    engine::Touches::Move(2, {520, 500});  // pinch by 200 pixels, far past the limit
    Frames(1);
    // From 340 to 140 pixels apart would add 100 and give 200; the size stops at the limit.
    EXPECT_FLOAT_EQ(camera->orthographicSize, CameraPinchToZoom::kLargestView);
    engine::Touches::Down(3, {10, 10});
    // Fingers 1 and 2 are spread far apart here, which would zoom in if the third finger did not
    // rule it out.
    engine::Touches::Move(1, {0, 500});
    Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, CameraPinchToZoom::kLargestView);  // three fingers
}

}  // namespace

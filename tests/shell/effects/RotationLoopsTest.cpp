/*
 * Checks looping turn and slide effects by reading the object's transform after counted frames.
 * Each test builds an object from XML, activates the scene so that its components start, then
 * advances frames, sixty to the second. After a stop or disable, more frames run to show that no
 * loop still writes to the transform.
 */
#include "shell/effects/RotationLoops.h"

#include <algorithm>

#include "../ToolkitFixture.h"
#include "engine/core/Object.h"

using namespace shell;
using namespace shell_test;
using engine::Object;

namespace {

class RotationTest : public ShellTest {
protected:
    // The turn about the view axis, from -180 to 180.
    static float Angle(const Object& object) {
        // A stored 355 reads as -5, so a swing to the left compares as a negative angle.
        const float z = object.GetTransform().rotation.z;
        return z > 180 ? z - 360 : z;
    }
};

TEST_F(RotationTest, WiggleSwingsBothWaysAndStopsExactlyAtRest) {
    Object& jar = Build(R"(<Object name="Jar" rot="0 0 10"><TransformRotationAnimator rotationVal="8"/></Object>)");
    scene->Activate();
    auto* wiggle = jar.Get<TransformRotationAnimator>();
    wiggle->ChangeWorkStatus(false);
    wiggle->StartSpriteAnimation();  // again: still one wiggle
    float low = 99, high = -99;
    for (int frame = 0; frame < 12; ++frame) {
        Frames(1);
        low = std::min(low, Angle(jar));
        high = std::max(high, Angle(jar));
    }
    // Rest is 10 and the swing is 8, which gives 2 and 18; the tolerance covers peaks that fall
    // between two frames.
    EXPECT_NEAR(low, 2, 0.6f);
    EXPECT_NEAR(high, 18, 0.6f);
    Frames(4);
    // True stops the wiggle, and the rest angle must be back before another frame runs.
    wiggle->ChangeWorkStatus(true);
    EXPECT_NEAR(Angle(jar), 10, 1e-4f);
    Frames(10);
    EXPECT_NEAR(Angle(jar), 10, 1e-4f);
}

TEST_F(RotationTest, ShakerFollowsItsObjectAtItsSpeed) {
    Object& prop = Build(R"(<Object name="Prop"><Shaker rotationVal="5" speed="20"/></Object>)");
    scene->Activate();
    Frames(3);  // one 0.05 s step: at the far left
    EXPECT_NEAR(Angle(prop), -5, 0.1f);
    prop.Get<Shaker>()->SetEnabled(false);
    EXPECT_NEAR(Angle(prop), 0, 1e-4f);
    Frames(10);
    EXPECT_NEAR(Angle(prop), 0, 1e-4f);
}

TEST_F(RotationTest, ReenabledSpinnerRunsOneSpin) {
    Object& wheel = Build(R"(<Object name="Wheel"><Rotater/></Object>)");
    scene->Activate();
    auto* spinner = wheel.Get<Rotater>();
    spinner->SetEnabled(false);
    spinner->SetEnabled(true);
    // The wheel may have turned already, so only the difference counts; a second loop would make
    // it 20 instead of 10.
    const float before = wheel.GetTransform().rotation.z;
    Frames(10);
    EXPECT_NEAR(wheel.GetTransform().rotation.z - before, 10, 1e-3f);  // one degree a frame
}

TEST_F(RotationTest, CoinIconSlidesItsPictureWithinItsLimits) {
    Object& coin = Build(R"(<Object name="Coin"><Rotate2DIcon/><Object name="Face"/></Object>)");
    scene->Activate();
    float left = 0, right = 0;
    for (int frame = 0; frame < 144; ++frame) {  // one turn
        Frames(1);
        const float x = coin.Find("Face")->GetTransform().position.x;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    // Compared exactly, so the picture has to reach each limit without passing it.
    EXPECT_EQ(left, -Rotate2DIcon::kSlideLimit);
    EXPECT_EQ(right, Rotate2DIcon::kSlideLimit);
}

}  // namespace

/*
 * Checks the light band that sweeps over a picture, the script that drives it and a sparkle that
 * changes its object's scale. The script writes the band's location, where 0.5 is the middle of
 * the picture, and the tests follow that one value frame by frame. Curve checks need no scene,
 * while the sweep checks need an activated one, since the script moves the band only as frames
 * run.
 */
#include "shell/effects/ShineEffects.h"

#include "../ToolkitFixture.h"
#include "engine/core/Object.h"
#include "engine/ui/Shine.h"

using namespace shell;
using namespace shell_test;
using engine::Object;

namespace {

class ShineTest : public ShellTest {
protected:
    // Counts the sweeps by the band's crossings of the picture's middle.
    int CountSweeps(Object& picture, int frames) {
        auto* band = picture.Get<engine::Shine>();
        int sweeps = 0;
        float last = band->location;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            // Only an upward crossing counts: 0.45 to 0.55 adds one, and the jump from the end
            // back to the start adds none.
            if (last < 0.5f && band->location >= 0.5f) ++sweeps;
            last = band->location;
        }
        return sweeps;
    }
};

TEST_F(ShineTest, TheBandIsPlacedThroughItsLocationPropertyById) {
    Object& picture = Build(R"(<Object name="Badge"><Image/><Shine placed="true"/></Object>)");
    auto& band = *picture.Get<engine::Shine>();
    const int location = engine::Shine::PropertyToID("_ShineLocation");
    EXPECT_EQ(engine::Shine::PropertyToID("_ShineLocation"), location);
    const int other = engine::Shine::PropertyToID("_ShineWobble");
    EXPECT_NE(other, location);
    band.SetFloat(location, 0.3f);
    band.SetFloat(other, 0.9f);  // the band has no such property
    band.SetFloat(-1, 0.9f);
    EXPECT_FLOAT_EQ(band.location, 0.3f);
    EXPECT_FLOAT_EQ(band.GetFloat(location), 0.3f);
    EXPECT_EQ(band.GetFloat(other), 0);
    // With placed set, progress is the stored location and not a function of the time passed in.
    EXPECT_FLOAT_EQ(band.Progress(0), 0.3f);
}

TEST_F(ShineTest, TheCurveIsSymmetricAndFlatAtTheEdges) {
    EXPECT_FLOAT_EQ(ShineEffectScript::ShineCurve(0), 0);
    EXPECT_FLOAT_EQ(ShineEffectScript::ShineCurve(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ShineEffectScript::ShineCurve(1), 1);
    // Points equally far from the middle must add up to 1.
    EXPECT_NEAR(ShineEffectScript::ShineCurve(0.25f) + ShineEffectScript::ShineCurve(0.75f), 1, 1e-6f);
}

TEST_F(ShineTest, SweepsItsRepeatsThenRestsAndStaysNearTheEnd) {
    Object& picture = Build(R"(<Object name="Badge"><Image/><Shine/>
        <ShineEffectScript shineRepeats="3" shineSpeed="2" shineWaitTime="0.2"/></Object>)");
    scene->Activate();
    // Three seconds leave time after the third sweep, so a fourth one would be counted.
    EXPECT_EQ(CountSweeps(picture, 60 * 3), 3);
    const float rest = picture.Get<engine::Shine>()->location;
    EXPECT_GT(rest, 0.95f);
    EXPECT_LT(rest, 1);
    EXPECT_TRUE(picture.Get<engine::Shine>()->placed);
    picture.Get<ShineEffectScript>()->SetEnabled(false);
    EXPECT_EQ(picture.Get<engine::Shine>()->location, 0);
}

TEST_F(ShineTest, NoSpeedNoSweepAndLoopsGoOnForEver) {
    Object& still = Build(R"(<Object name="Still"><Image/><Shine/><ShineEffectScript shineSpeed="0"/></Object>)");
    Object& looped =
        Build(R"(<Object name="Looped"><Image/><Shine/><ShineEffectScript loop="true" shineSpeed="4"/></Object>)");
    scene->Activate();
    EXPECT_EQ(CountSweeps(still, 120), 0);
    // The count above advanced the whole scene, so this object has already looped for two seconds.
    // Seven is a lower bound, as the last sweep may not have reached the middle.
    EXPECT_GE(CountSweeps(looped, 120), 7);
}

TEST_F(ShineTest, ASparkleComesBackToItsSizeWhenHidden) {
    Object& sparkle = Build(R"(<Object name="Sparkle"><ShineEffect/></Object>)");
    scene->Activate();
    Frames(12);
    EXPECT_NE(sparkle.GetTransform().scale, glm::vec3(1));
    sparkle.Get<ShineEffect>()->SetEnabled(false);
    // Half a second more shows that nothing scales the hidden sparkle again.
    Frames(30);
    EXPECT_EQ(sparkle.GetTransform().scale, glm::vec3(1));
}

}  // namespace

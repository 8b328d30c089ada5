/*
 * Builds small trees of images and texts from scene markup and checks the alpha that the fade
 * components give them. One helper tints a whole button at once; the components change their own
 * image frame by frame. Nothing moves until the scene is activated and frames are run, so the
 * expected values follow from the number of frames.
 */
#include "shell/effects/Fades.h"

#include "../ToolkitFixture.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

using namespace shell;
using namespace shell_test;
using engine::Image;
using engine::Object;
using engine::Text;

namespace {

class FadesTest : public ShellTest {};

TEST_F(FadesTest, OpacityWhitensAllButTheOwnImageAndSkipsHiddenTexts) {
    Object& button = Build(R"(<Object name="Play"><Image color="#ff0000"/>
        <Object name="Icon" active="false"><Image color="#00ff00"/></Object>
        <Object name="Label"><Text color="#0000ff"/></Object>
        <Object name="Hint" active="false"><Text color="#0000ff"/></Object></Object>)");
    scene->Activate();
    OpacitySetter::SetOpacity(button, 0.2f);
    EXPECT_EQ(button.Get<Image>()->color, (engine::Color{1, 0, 0, 1}));
    // The icon is inactive and still gets tinted, unlike the inactive text Hint. Its green turns
    // white, and its alpha byte is 0.2 * 255 = 51.
    const auto icon = button.Find("Icon")->Get<Image>()->TintBytes(1);
    EXPECT_EQ(icon, (engine::Color32{255, 255, 255, 51}));
    EXPECT_EQ(button.Find("Label")->Get<Text>()->TintBytes(1), (engine::Color32{255, 255, 255, 51}));
    EXPECT_EQ(button.Find("Hint")->Get<Text>()->color, (engine::Color{0, 0, 1, 1}));
    // The opacity last set stays in this static colour.
    EXPECT_EQ(OpacitySetter::halfOpacity.a, 0.2f);
}

TEST_F(FadesTest, ColourSetterAndBreathingGlow) {
    Object& glow = Build(R"(<Object name="Glow"><Image/><AlphaLerper/><ColorSetter/></Object>)");
    scene->Activate();
    Frames(1);
    auto* image = glow.Get<Image>();
    // Together with the frame above this makes 30 frames, half a second.
    Frames(29);
    EXPECT_NEAR(image->color.a, 0.5f, 0.01f);  // up in half a second
    Frames(31);
    EXPECT_NEAR(image->color.a, 0.2f, 0.01f);  // and down again
    Frames(60);
    EXPECT_NEAR(image->color.a, 0.2f, 0.01f);  // resting at least 1.2 s
    glow.Get<ColorSetter>()->SetColourOfASprite(0.9f);
    EXPECT_EQ(image->color.a, 0.9f);
}

TEST_F(FadesTest, AnimatedObjectFadesInAfterItsDelayOrInAndOut) {
    Object& once = Build(
        R"(<Object name="Once"><Image/><AnimatedObject timeToAddForActivation="0.5" transitionTime="0.5"/></Object>)");
    Object& twice =
        Build(R"(<Object name="Twice"><Image/><AnimatedObject isOneTime="false" transitionTime="0.5"/></Object>)");
    scene->Activate();
    // The image is already transparent on activation, before any frame, so it cannot flash up
    // during its delay.
    EXPECT_EQ(once.Get<Image>()->color.a, 0);
    float peak = 0;
    for (int frame = 0; frame < 70; ++frame) {
        Frames(1);
        peak = std::max(peak, twice.Get<Image>()->color.a);
        // Index 29 is the 30th frame, 0.5 s in: the delay is just over and the fade has barely
        // begun. It is complete by frame 60, within the 70 run here.
        if (frame == 29) {
            EXPECT_LT(once.Get<Image>()->color.a, 0.1f);
        }
    }
    EXPECT_EQ(peak, 1);
    EXPECT_EQ(once.Get<Image>()->color.a, 1);
    // With isOneTime off the image goes in for 0.5 s and out for 0.5 s, so it must have peaked at
    // 1 and be back at 0.
    EXPECT_EQ(twice.Get<Image>()->color.a, 0);
}

}  // namespace

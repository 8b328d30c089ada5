/*
 * Changes the colour or alpha of images and texts, either at once or over time. The timed fades
 * hand a start colour, an end colour and a callback to the shared interpolation routine, which
 * steps in 8-bit channels; the callback writes each step to the image. Routines await one another
 * to run fades in sequence.
 */
#include "Fades.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "shell/effects/ColorSteps.h"
#include "shell/toolkit/QuorvexLerpLikePro.h"

namespace shell {

using engine::Color;
using engine::Color32;
using engine::Image;
using engine::Routine;
using engine::Text;

ENGINE_TYPE(ColorSetter);
ENGINE_TYPE(AlphaLerper);
ENGINE_TYPE(AnimatedObject);

namespace {

void SetColour(Image& image, Color32 colour) {
    image.color = colour.ToColor();
}

}  // namespace

void OpacitySetter::SetOpacity(engine::Object& objTransform, float opacity) {
    // The tint is static and shared by every caller, so this alpha stays in it after the call.
    halfOpacity.a = opacity;
    const auto images = objTransform.FindAllInChildren<Image>(true);
    for (size_t i = 1; i < images.size(); ++i) images[i]->color = halfOpacity;
    for (Text* text : objTransform.FindAllInChildren<Text>()) text->color = halfOpacity;
}

void OpacitySetter::SetAlphaInChildren(engine::Object& parent, float alpha) {
    // Only alpha is written, so differently coloured graphics keep their tints, unlike in
    // SetOpacity.
    for (Image* image : parent.FindAllInChildren<Image>(true)) image->color.a = alpha;
    for (Text* text : parent.FindAllInChildren<Text>()) text->color.a = alpha;
}

void ColorSetter::SetColourOfASprite(float alphaFloat) {
    image = GetObject().Get<Image>();
    if (image) image->color.a = alphaFloat;
}

void AlphaLerper::Describe(engine::Fields<AlphaLerper>& fields) {
    fields("imageToTweak", &AlphaLerper::imageToTweak)("lerpTime", &AlphaLerper::lerpTime);
    fields("alphaValueStart", &AlphaLerper::alphaValueStart)("alphaValueEnd", &AlphaLerper::alphaValueEnd);
}

void AlphaLerper::Start() {
    if (!imageToTweak) imageToTweak = GetObject().Get<Image>();
    if (imageToTweak) StartRoutine(LerpTHeImageAlpha());
}

// With the default half-second fades, alpha goes from 0.2 to 0.5 and back in about 1 second, then
// rests 1.2 to 2.5 seconds before the next round.
Routine AlphaLerper::LerpTHeImageAlpha() {
    while (imageToTweak) {
        co_await FadeAlpha(alphaValueStart, alphaValueEnd);
        co_await FadeAlpha(alphaValueEnd, alphaValueStart);
        co_await engine::Seconds(engine::Random::Shared().Range(kShortestRest, kLongestRest));
    }
}

Routine AlphaLerper::FadeAlpha(float from, float to) {
    // Red, green and blue are read afresh for each fade, so a tint changed between fades is kept.
    // The default alphas 0.2 and 0.5 become 51 and 128 in 8-bit channels.
    const Color now = imageToTweak->color;
    engine::Ref<Image> image = imageToTweak;
    auto fade = QuorvexLerpLikePro::LerpIEnumerator(lerpTime, ToColor32(now.WithAlpha(from)),
                                                    ToColor32(now.WithAlpha(to)), [image](Color32 colour) {
                                                        // The callback holds its own reference and tests it
                                                        // at each step, since the image may go away during
                                                        // the fade.
                                                        if (image) SetColour(*image, colour);
                                                    });
    co_await std::move(fade);
}

void AnimatedObject::Describe(engine::Fields<AnimatedObject>& fields) {
    fields("isOneTime", &AnimatedObject::isOneTime)("timeToAddForActivation", &AnimatedObject::timeToAddForActivation);
    fields("transitionTime", &AnimatedObject::transitionTime);
    fields("fadedColor", &AnimatedObject::fadedColor)("brightColor", &AnimatedObject::brightColor);
}

void AnimatedObject::Awake() {
    objectToActivateImage = GetObject().Get<Image>();
    if (!objectToActivateImage) return;
    objectToActivate = &objectToActivateImage->GetObject();
    // Fully transparent white, so nothing shows during the delay before the first fade.
    objectToActivateImage->color = Color{1, 1, 1, 0};
}

void AnimatedObject::ObjectColourLerp() {
    if (isOneTime)
        StartRoutine(DelayingObjectColourLerp());
    else
        StartRoutine(DelayedAnimatorActivationAndDeactivation());
}

Routine AnimatedObject::DelayingObjectColourLerp() {
    co_await engine::Seconds(timeToAddForActivation);
    // Fades from whatever colour the image has once the delay is over, not from fadedColor, and
    // ends at opaque white.
    if (objectToActivateImage) StartRoutine(Fade(objectToActivateImage->color, Color{1, 1, 1, 1}));
}

Routine AnimatedObject::DelayedAnimatorActivationAndDeactivation() {
    co_await engine::Seconds(timeToAddForActivation);
    // Awaiting the fade in keeps the two fades from writing the same image at once. With the
    // default times, the picture is bright after 1 second and gone again after 2.
    co_await Fade(fadedColor, brightColor);
    StartRoutine(Fade(brightColor, fadedColor));
}

Routine AnimatedObject::Fade(Color from, Color to) {
    engine::Ref<Image> image = objectToActivateImage;
    // Awake leaves the reference null when the object has no image; the fade then ends at once.
    if (!image) co_return;
    auto fade =
        QuorvexLerpLikePro::LerpIEnumerator(transitionTime, ToColor32(from), ToColor32(to), [image](Color32 colour) {
            if (image) SetColour(*image, colour);
        });
    co_await std::move(fade);
}

}  // namespace shell

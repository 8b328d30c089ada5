#pragma once
// Greying out, tinting and fading of interface pictures and texts.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Image;
}

namespace shell {

// Greys out or restores a whole button or panel.
class OpacitySetter {
public:
    // Tints the images below `objTransform` (all but the first, its own) and its shown texts
    // white with the given alpha.
    static void SetOpacity(engine::Object& objTransform, float opacity);
    // Keeps the colours of the images and shown texts below `parent` and sets their alpha.
    static void SetAlphaInChildren(engine::Object& parent, float alpha);

    // Above 1 in red, green and blue, so that a graphic shows it as full white; the alpha is that
    // of the last SetOpacity.
    static inline engine::Color halfOpacity{255, 255, 255, 128};
};

// Sets the alpha of its own image when a scene event asks.
class ColorSetter : public engine::Component {
public:
    static void Describe(engine::Fields<ColorSetter>& fields) {
        fields.Call("SetColourOfASprite", &ColorSetter::SetColourOfASprite);
    }

    void SetColourOfASprite(float alphaFloat);

private:
    engine::Ref<engine::Image> image;
};

// A breathing glow: fades an image's alpha up and down, then rests a random while.
class AlphaLerper : public engine::Component {
public:
    static constexpr float kShortestRest = 1.2f;
    static constexpr float kLongestRest = 2.5f;

    static void Describe(engine::Fields<AlphaLerper>& fields);

    engine::Routine LerpTHeImageAlpha();

protected:
    void Start() override;

private:
    engine::Routine FadeAlpha(float from, float to);

    engine::Ref<engine::Image> imageToTweak;
    float lerpTime = 0.5f;
    float alphaValueStart = 0.2f;
    float alphaValueEnd = 0.5f;
};

// A picture that fades in after a delay each time it is shown: once, or in and out again.
class AnimatedObject : public engine::Component {
public:
    static void Describe(engine::Fields<AnimatedObject>& fields);

    void ObjectColourLerp();
    engine::Routine DelayingObjectColourLerp();
    engine::Routine DelayedAnimatorActivationAndDeactivation();

protected:
    void Awake() override;
    void OnEnable() override { ObjectColourLerp(); }

private:
    engine::Routine Fade(engine::Color from, engine::Color to);

    engine::Ref<engine::Object> objectToActivate;
    engine::Ref<engine::Image> objectToActivateImage;
    bool isOneTime = true;
    float timeToAddForActivation = 0;
    float transitionTime = 1;
    engine::Color fadedColor{1, 1, 1, 0};
    engine::Color brightColor{1, 1, 1, 1};
};

}  // namespace shell

#pragma once
// Glints: sparkles that swell now and then, and a band of light swept across a picture.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Image;
class Shine;
}  // namespace engine

namespace shell {

// Makes a sparkle swell (or shrink) and come back at random sizes and random intervals.
class ShineEffect : public engine::Component {
public:
    static void Describe(engine::Fields<ShineEffect>&) {}

    engine::Routine Shine();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::RoutineHandle pulse;
};

// Sweeps the shine band of its picture from one edge to the other along a smooth curve, a set
// number of times or for ever, with a pause before each sweep. The band is the engine's Shine
// over the same image, placed by this component through its "_ShineLocation" property.
class ShineEffectScript : public engine::Component {
public:
    static void Describe(engine::Fields<ShineEffectScript>& fields);

    // Replaces a running sweep with one that starts after `delay` seconds.
    void StartShine(float delay);
    // Stops sweeping; the band stays where it is.
    void StopShine();
    // 6p^5 - 15p^4 + 10p^3: slow at both edges, symmetric about the middle.
    static float ShineCurve(float lerpProgress);
    engine::Routine StartShineCoroutine(float dealay);

    float ShinePosition() const { return shinePositon; }

protected:
    void Start() override;
    void OnEnable() override { StartShine(0); }
    void OnDisable() override;

private:
    void PlaceBand(float location);

    engine::Ref<engine::Shine> spriteMaterial;
    float shinePositon = 0;
    engine::RoutineHandle shineRoutine;
    engine::Ref<engine::Image> spriteRenderer;
    int shineLocationParameterID = -1;
    bool loop = false;
    int shineRepeats = 1;
    float shineSpeed = 1;
    float shineWaitTime = 0;
};

}  // namespace shell

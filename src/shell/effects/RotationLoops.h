#pragma once
// Objects that keep turning or wiggling: working station parts, shaking props, spinners and coins.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "shell/toolkit/QuorvexLerpLikePro.h"

namespace shell {

// Wiggles a station part while the station works: from rest to -rotationVal, over to
// +rotationVal and back, 0.2 seconds a swing. Station code switches it.
class TransformRotationAnimator : public engine::Component {
public:
    static constexpr const char* kRoutineName = "PickleShakeAnim";

    static void Describe(engine::Fields<TransformRotationAnimator>& fields);

    void StartSpriteAnimation();
    void StopSpriteAnimation();
    // A working station holds still; an idle one wiggles.
    void ChangeWorkStatus(bool isWorking);

protected:
    void Awake() override;

private:
    engine::Routine PickleShakeAnim();

    Quaternion initialRot{1, 0, 0, 0};
    float rotationVal = 0;
};

// The same wiggle for as long as its object is enabled, `speed` steps a second.
class Shaker : public engine::Component {
public:
    static void Describe(engine::Fields<Shaker>& fields);

    void StartSpriteAnimation();
    void StopSpriteAnimation();

protected:
    void Awake() override;
    void OnEnable() override { StartSpriteAnimation(); }
    void OnDisable() override { StopSpriteAnimation(); }

private:
    engine::Routine PickleShakeAnim();

    Quaternion initialRot{1, 0, 0, 0};
    float rotationVal = 0;
    float speed = 0.1f;
};

// Spins its object steadily about its view axis while enabled.
class Rotater : public engine::Component {
public:
    static constexpr float kDegreesPerStep = 1;
    static constexpr float kSecondsPerStep = 0.01f;

    static void Describe(engine::Fields<Rotater>&) {}

    engine::Routine RotateObject();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::RoutineHandle spin;
};

// Spins a coin about its upright axis and slides its child picture sideways to fake depth.
class Rotate2DIcon : public engine::Component {
public:
    static constexpr float kSlideLimit = 12;

    static void Describe(engine::Fields<Rotate2DIcon>& fields) { fields("rotateSpeed", &Rotate2DIcon::rotateSpeed); }

    engine::Routine RotateCoin();

protected:
    void Start() override;

private:
    void SlideChild(float angle);

    engine::Ref<engine::Object> childObj;
    float rotateSpeed = 2.5f;
    float turn = 0;
};

}  // namespace shell

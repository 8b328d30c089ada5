/*
 * Turns objects in endless coroutines: two wiggles around a resting rotation, a steady spin, and a
 * coin turn with a sliding child. Both wiggle components share the helpers below, which run the
 * coroutine under one routine name and restore the rotation recorded in Awake when it stops. The
 * spinner keeps a routine handle and restarts with each enable, while the coin starts once in
 * Start.
 */
#include "RotationLoops.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace shell {

using engine::Object;
using engine::Routine;

ENGINE_TYPE(TransformRotationAnimator);
ENGINE_TYPE(Shaker);
ENGINE_TYPE(Rotater);
ENGINE_TYPE(Rotate2DIcon);

namespace {

constexpr float kSwingTime = 0.05f;
constexpr float kQuarterTurn = 90;
constexpr float kFullTurn = 360;

Quaternion RotationOf(const Object& object) {
    return QuorvexLerpLikePro::FromEulerDegrees(object.GetTransform().rotation);
}

void SetRotation(Object& object, Quaternion rotation) {
    object.Edit().rotation = QuorvexLerpLikePro::EulerDegrees(rotation);
}

// One swing of the wiggle: from a rotation, turned about the view axis by `degrees`.
Routine Swing(Object& object, Quaternion from, float degrees, float seconds) {
    engine::Ref<Object> target(object);
    auto turn = QuorvexLerpLikePro::LerpIEnumerator(seconds, from, glm::vec3(0, 0, degrees), [target](Quaternion q) {
        if (target) SetRotation(*target, q);
    });
    co_await std::move(turn);
}

// Rest to -amplitude, over to +amplitude and back to rest, for ever; each loop starts from rest.
Routine Wiggle(Object& object, Quaternion rest, float amplitude, float first, float second, float third) {
    for (;;) {
        co_await Swing(object, rest, -amplitude, first);
        // The later swings begin from wherever the object now stands. With an amplitude of 10 the
        // angles run 0 to -10, then +20 to reach 10, then -10 back to 0.
        co_await Swing(object, RotationOf(object), 2 * amplitude, second);
        co_await Swing(object, RotationOf(object), -amplitude, third);
    }
}

// Starts a wiggle afresh under its one name, so that only one ever runs.
void RestartWiggle(engine::Component& owner, Routine wiggle) {
    owner.StopRoutine(TransformRotationAnimator::kRoutineName);
    owner.StartRoutine(std::move(wiggle), TransformRotationAnimator::kRoutineName);
}

void StopWiggle(engine::Component& owner, Quaternion rest) {
    // The routine is stopped before the rest rotation is set, so that no later swing step
    // overwrites it.
    owner.StopRoutine(TransformRotationAnimator::kRoutineName);
    SetRotation(owner.GetObject(), rest);
}

}  // namespace

void TransformRotationAnimator::Describe(engine::Fields<TransformRotationAnimator>& fields) {
    fields("rotationVal", &TransformRotationAnimator::rotationVal);
    fields.Call("StartSpriteAnimation", &TransformRotationAnimator::StartSpriteAnimation);
    fields.Call("StopSpriteAnimation", &TransformRotationAnimator::StopSpriteAnimation);
    fields.Call("ChangeWorkStatus", &TransformRotationAnimator::ChangeWorkStatus);
}

void TransformRotationAnimator::Awake() {
    // Every wiggle starts from this rotation and every stop returns to it, so it is taken once,
    // before any wiggle has moved the object.
    initialRot = RotationOf(GetObject());
}

void TransformRotationAnimator::StartSpriteAnimation() {
    RestartWiggle(*this, PickleShakeAnim());
}

void TransformRotationAnimator::StopSpriteAnimation() {
    StopWiggle(*this, initialRot);
}

void TransformRotationAnimator::ChangeWorkStatus(bool isWorking) {
    if (isWorking)
        StopSpriteAnimation();
    else
        StartSpriteAnimation();
}

Routine TransformRotationAnimator::PickleShakeAnim() {
    // The middle swing covers twice the angle and so gets twice the time, which keeps the pace
    // even: 0.05, 0.1 and 0.05 seconds.
    return Wiggle(GetObject(), initialRot, rotationVal, kSwingTime, 2 * kSwingTime, kSwingTime);
}

void Shaker::Describe(engine::Fields<Shaker>& fields) {
    fields("rotationVal", &Shaker::rotationVal)("speed", &Shaker::speed);
    fields.Call("StartSpriteAnimation", &Shaker::StartSpriteAnimation);
    fields.Call("StopSpriteAnimation", &Shaker::StopSpriteAnimation);
}

void Shaker::Awake() {
    initialRot = RotationOf(GetObject());
}

void Shaker::StartSpriteAnimation() {
    RestartWiggle(*this, PickleShakeAnim());
}

void Shaker::StopSpriteAnimation() {
    StopWiggle(*this, initialRot);
}

Routine Shaker::PickleShakeAnim() {
    // The speed must not be zero. The default of 0.1 makes each of the three swings last 10
    // seconds; the middle one covers double the angle in that time and so moves twice as fast.
    const float step = 1 / speed;
    return Wiggle(GetObject(), initialRot, rotationVal, step, step, step);
}

void Rotater::OnEnable() {
    // Stops the spin of an earlier enable first, so two loops never add their steps together.
    StopRoutine(spin);
    spin = StartRoutine(RotateObject());
}

void Rotater::OnDisable() {
    StopRoutine(spin);
}

Routine Rotater::RotateObject() {
    for (;;) {
        Object& object = GetObject();
        // One degree per 0.01 seconds is nominally a full turn in 3.6 seconds.
        object.SetRotationZ(object.GetTransform().rotation.z + kDegreesPerStep);
        co_await engine::Seconds(kSecondsPerStep);
    }
}

void Rotate2DIcon::Start() {
    childObj = GetObject().ChildCount() > 0 ? &GetObject().Child(0) : nullptr;
    StartRoutine(RotateCoin());
}

Routine Rotate2DIcon::RotateCoin() {
    for (;;) {
        co_await engine::EndOfFrame();
        glm::vec3 rotation = GetObject().GetTransform().rotation;
        rotation.y = std::fmod(rotation.y + rotateSpeed, kFullTurn);
        // std::fmod keeps the sign of its input, so a negative rotateSpeed needs this: 1 - 2.5
        // gives -1.5, which becomes 358.5. SlideChild relies on an angle that isn't negative.
        if (rotation.y < 0) rotation.y += kFullTurn;
        GetObject().Edit().rotation = rotation;
        SlideChild(rotation.y);
    }
}

void Rotate2DIcon::SlideChild(float angle) {
    turn = angle / kQuarterTurn;
    // Exact multiples of 90 degrees are skipped, so the child stays put on those frames.
    if (!childObj || turn == std::floor(turn)) return;
    // Left and back in the first half turn, right and back in the second.
    const int quarter = static_cast<int>(turn);
    // The step grows with the angle inside the quarter: 45 degrees moves the child 0.5 left, 135
    // degrees 0.5 right.
    const float divisor = (quarter == 0 || quarter == 3) ? -kQuarterTurn : kQuarterTurn;
    const float low = quarter < 2 ? -kSlideLimit : 0;
    const float high = quarter < 2 ? 0 : kSlideLimit;
    const float x = childObj->GetTransform().position.x + std::fmod(angle, kQuarterTurn) / divisor;
    // At 2.5 degrees a frame from zero, a quarter's steps add up to 17.5, more than the limit of
    // 12. The clamp therefore stops the child at -12, then at 0 on the way back, and keeps errors
    // from building up over many turns.
    childObj->SetPosition({std::clamp(x, low, high), 0});
}

}  // namespace shell

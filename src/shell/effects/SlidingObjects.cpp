/*
 * Moves objects with routines and a tween. The slider works out its points once in Awake, then
 * places its object each frame by elapsed time and sends it round again from a second start point.
 * The linker copies its own world position onto another object at the end of each frame. Both
 * routines start on enabling and stop on disabling, while the one-shot slide hands its movement to
 * a tween.
 */
#include "SlidingObjects.h"

#include <algorithm>

#include "engine/animation/PropertyTweens.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace shell {

using engine::Object;
using engine::Routine;
using engine::Time;

ENGINE_TYPE(ObjectSlider);
ENGINE_TYPE(ObjectLinker);
ENGINE_TYPE(AnimateRectTransform);

namespace {

// Positions this close count as the same, so that a pass ends although its last step rounds.
constexpr float kSameSquared = 1e-10f;

glm::vec3 LocalPosition(const Object& object) {
    return {object.GetTransform().position, object.GetTransform().z};
}

// Compares squared lengths, so the limit of 1e-10 stands for a gap of 0.00001 units.
bool Reached(glm::vec3 at, glm::vec3 target) {
    const glm::vec3 gap = target - at;
    return gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < kSameSquared;
}

}  // namespace

void ObjectSlider::Awake() {
    initialStartPoint = glm::vec3(0);
    if (!slidingObject) return;
    const float slidingZ = slidingObject->GetTransform().z;
    const float slidingWidth = slidingObject->LocalRect().Size().x;
    secondStartPoint = {GetObject().WorldPosition().x + GetObject().LocalRect().Size().x, 0, slidingZ};
    // With the anchor at 0 and a width of 200, the pass ends at x = 0 - (200 + 320) = -520.
    endPoint = {slidingObject->GetTransform().anchorMin.x - (slidingWidth + kRunOut), 0, slidingZ};
}

void ObjectSlider::OnEnable() {
    StopRoutine(slide);
    slide = StartRoutine(MoveObject(initialStartPoint, endPoint, kFirstPassSeconds));
}

void ObjectSlider::OnDisable() {
    StopRoutine(slide);
    PlaceSlider(initialStartPoint);
    firstRound = true;
}

void ObjectSlider::PlaceSlider(glm::vec3 position) {
    if (!slidingObject) return;
    slidingObject->SetPosition({position.x, position.y});
    slidingObject->Edit().z = position.z;
}

Routine ObjectSlider::MoveObject(glm::vec3 source, glm::vec3 target, float overTime) {
    double start = Time::Now();
    while (slidingObject) {
        if (!Reached(LocalPosition(*slidingObject), target)) {
            // The clamp lets a late frame land on the target: 10.02 of 10 seconds gives 1, not
            // 1.002, so Reached can succeed on the next frame.
            const float fraction = std::clamp(static_cast<float>((Time::Now() - start) / overTime), 0.0f, 1.0f);
            PlaceSlider(source + (target - source) * fraction);
        } else if (firstRound) {
            // The object stays at the target for this frame; the next one finds it there again and
            // takes the branch below.
            source = initialStartPoint;
            firstRound = false;
        } else {
            source = secondStartPoint;
            PlaceSlider(secondStartPoint);
            overTime = kLaterPassSeconds;
            start = Time::Now();
        }
        co_await engine::NextFrame();
    }
}

void ObjectLinker::OnEnable() {
    if (!objectToLink) return;
    objectToLink->SetActive(true);
    StopRoutine(follow);
    follow = StartRoutine(Follow());
}

void ObjectLinker::OnDisable() {
    StopRoutine(follow);
    if (objectToLink) objectToLink->SetActive(false);
}

Routine ObjectLinker::Follow() {
    while (objectToLink) {
        co_await engine::EndOfFrame();
        // The object may have gone during the wait, so the reference is tested again.
        if (objectToLink) objectToLink->SetWorldPosition(GetObject().WorldPosition());
    }
}

void AnimateRectTransform::Describe(engine::Fields<AnimateRectTransform>& fields) {
    fields("startPosition", &AnimateRectTransform::startPosition);
    fields("finalPosition", &AnimateRectTransform::finalPosition)("duration", &AnimateRectTransform::duration);
}

void AnimateRectTransform::Start() {
    // Must come before the tween, which is given only the end point and the duration.
    GetObject().SetPosition(startPosition);
    engine::TweenPosition(*this, finalPosition, duration);
}

}  // namespace shell

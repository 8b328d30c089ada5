/*
 * Turns a finger drag into an aimed throw of a sugar cube. Update drives a state machine: Idle
 * arms the cube, OnSlingshot waits for a press on it, UserPulling follows the finger, and
 * SugarFlying lets the arm settle. On release the pull distance decides between a throw, a spring
 * back and a plain reset. Aim line and throw both get their speed from LaunchVelocity, so the
 * preview matches the shot. Update never leaves SugarFlying by itself; InitializeSugar must be
 * called to bring the next cube into play.
 */
#include "SlingShot.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "MiniGameManager.h"
#include "MiniGameScreens.h"
#include "Sugar.h"
#include "engine/animation/LineRenderer.h"
#include "engine/animation/PropertyTweens.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/SortingLayers.h"
#include "shell/sound/SoundManagerWwise.h"

namespace meta {

ENGINE_TYPE(SlingShot);

using shell::SoundManagerWwise;

namespace {

// Converts an object's position into physics units, the space in which touches, pull distances and
// velocities are compared.
glm::vec2 WorldUnits(const engine::Object& object) {
    return engine::Physics::ToWorld(object.WorldPosition());
}

}  // namespace

void SlingShot::Describe(engine::Fields<SlingShot>& fields) {
    fields("hasSoundPlayed", &SlingShot::hasSoundPlayed)("slingshotState", &SlingShot::slingshotState)(
        "leftSlingshotOrigin", &SlingShot::leftSlingshotOrigin)(
        "rightSlingshotOrigin", &SlingShot::rightSlingshotOrigin)("distancePower", &SlingShot::distancePower)(
        "slingShot", &SlingShot::slingShot)("slingShotRotate", &SlingShot::slingShotRotate)(
        "slingShotImages", &SlingShot::slingShotImages)("maxRadius", &SlingShot::maxRadius)(
        "trajectoryLineRenderer", &SlingShot::trajectoryLineRenderer)("sugarToThrow", &SlingShot::sugarToThrow)(
        "sugarWaitPosition", &SlingShot::sugarWaitPosition)("timeSinceThrown", &SlingShot::timeSinceThrown)(
        "distance", &SlingShot::distance)("segmentCount", &SlingShot::segmentCount);
    fields.Call("InitializeSugar", &SlingShot::InitializeSugar);
}

// True only when the touch lies both left of and below the middle, so throws go up and to the
// right. With the middle at (0, 0), a touch at (-2, -1) passes and (-2, 1) does not. A touch
// exactly on the middle is refused first, as a zero vector cannot be normalized.
bool SlingShot::InThrowQuadrant(glm::vec2 middle, glm::vec2 touch) {
    const glm::vec2 towardsMiddle = middle - touch;
    if (towardsMiddle == glm::vec2(0)) return false;
    const glm::vec2 direction = glm::normalize(towardsMiddle);
    return direction.x > 0 && direction.y > 0;
}

int SlingShot::SegmentCount(float pullDistance) {
    return std::clamp(static_cast<int>(pullDistance * 10), kMinSegments, kMaxSegments);
}

// Picks the stretch sprite. With a maxRadius of 2, pulls up to and including 1.0 give 1, longer
// ones give 2, and from about 1.54 (2 / 1.3) they give 3.
int SlingShot::PullImage(float pullDistance, float maxRadius) {
    if (pullDistance >= static_cast<double>(maxRadius) / 1.3) return 3;
    if (pullDistance > maxRadius * 0.5f) return 2;
    return 1;
}

// The velocity points from the finger to the middle, against the pull. Beyond maxRadius the length
// is capped and the direction kept: with a radius of 2, a pull of (3, 4) becomes (1.2, 1.6).
// Callers pass a power that itself grows with the distance, so doubling the pull within the radius
// gives four times the speed.
glm::vec2 SlingShot::LaunchVelocity(glm::vec2 touch, float power) const {
    glm::vec2 pull = Middle() - touch;
    if (glm::length(pull) > maxRadius) pull = glm::normalize(pull) * maxRadius;
    return pull * throwSpeed * power;
}

void SlingShot::Start() {
    ShowImage(0);
    gm = GetObject().FindInParents<MiniGameManager>();
    if (gm) throwSpeed = gm->throwSpeed / 1000;
    // The aim stays over everything the cube may fly past, its trails included.
    if (trajectoryLineRenderer) trajectoryLineRenderer->sortingLayerName = engine::SortingLayers::kMenuLayer;
    if (leftSlingshotOrigin && rightSlingshotOrigin) {
        // The middle is the halfway point between the two origins. It is computed once, so moving
        // them later does not shift the aim.
        const glm::vec2 middle = (WorldUnits(*leftSlingshotOrigin) + WorldUnits(*rightSlingshotOrigin)) * 0.5f;
        slingshotMiddleVector = {middle.x, middle.y, 0};
    }
}

glm::vec2 SlingShot::TouchPoint() const {
    return engine::Physics::ToWorld(engine::Input::PointerPosition());
}

bool SlingShot::Paused() const {
    if (!gm) return false;
    const auto* pause = gm->GetObject().FindInChildren<MiniGamePauseMenu>(true);
    return pause && pause->isPaused;
}

// Reads the pointer, then runs the step of the current state. While paused it returns before
// wasHeld is updated, so after resuming, press and release are judged against the last unpaused
// frame.
void SlingShot::Update() {
    if (Paused()) return;
    const bool held = engine::Input::PointerHeld();
    const bool pressed = held && !wasHeld;
    // The throw goes where the finger left the screen, whatever the pointer does afterwards.
    if (wasHeld && !held) releasePoint = engine::Physics::ToWorld(engine::Input::ReleasePosition());
    // A new press ends the wait for a rearm, so that a weak pull following it can trigger its own.
    if (pressed) rearming = false;
    // Must follow both comparisons above, which need the previous frame's value to detect a press
    // or a release.
    wasHeld = held;
    switch (slingshotState) {
        case SlingshotState::Idle: UpdateIdle(); break;
        case SlingshotState::OnSlingshot:
            // Only a fresh press counts; a finger already down when the cube becomes ready does
            // not grab it.
            if (pressed) UpdatePress();
            break;
        case SlingshotState::UserPulling:
            if (held) {
                UpdatePulling(TouchPoint());
            } else {
                UpdateReleased();
            }
            break;
        case SlingshotState::SugarFlying: MoveArmTowards(kArmRestDegrees, engine::Time::Delta() * kArmRelaxRate); break;
    }
}

void SlingShot::UpdateIdle() {
    if (!sugarToThrow) return;
    if (auto* collider = sugarToThrow->Get<engine::CircleCollider2D>()) {
        // The waiting cube gets the larger collider, which makes it easier to hit with a finger.
        // UpdatePress returns it to normal size once it is grabbed.
        collider->SetOffset({0, 0});
        collider->SetRadius(Constants::sugarColliderRadiusBig);
    }
    InitializeSugar();
    // Must come after InitializeSugar, which sets the state to Idle and would otherwise undo this.
    slingshotState = SlingshotState::OnSlingshot;
}

void SlingShot::UpdatePress() {
    if (!sugarToThrow) return;
    ShowImage(1);
    auto* collider = sugarToThrow->Get<engine::CircleCollider2D>();
    // The press has to land on this cube's own collider; anything else leaves the slingshot
    // waiting.
    if (!collider || engine::Physics::OverlapPoint(TouchPoint()) != collider) return;
    collider->SetRadius(Constants::sugarColliderRadiusNormal);
    slingshotState = SlingshotState::UserPulling;
}

void SlingShot::UpdatePulling(glm::vec2 touch) {
    ShowImage(1);
    // The flag stays set until ThrowSugar clears it, so the stretch sound does not restart on
    // every frame of the pull.
    if (!hasSoundPlayed) {
        PlayMiniGameSound(SoundManagerWwise::MG_Catapult_Stretch);
        hasSoundPlayed = true;
    }
    const glm::vec2 middle = Middle();
    // Outside the allowed quadrant the arm drifts back to rest and the aim disappears, but the
    // pull is not over: moving the finger back in resumes it.
    if (!InThrowQuadrant(middle, touch)) {
        MoveArmTowards(kArmRestDegrees, engine::Time::Delta() * kArmRelaxRate);
        PlaceOnWaitPoint();
        SetTrajectoryLineRenderesActive(false);
        return;
    }
    distance = std::min(glm::length(touch - middle), maxRadius);
    MoveArmTowards(distance * kArmDegreesPerUnit, engine::Time::Delta() * kArmFollowRate);
    // Placed after the arm has moved, so that the cube takes the wait point's position of this
    // same frame.
    PlaceOnWaitPoint();
    ShowImage(PullImage(distance, maxRadius));
    DisplayTrajectoryLineRenderer2(distance);
}

// Runs on every frame while the finger is up and the state is still UserPulling, so the routines
// it starts are guarded against starting twice. With a maxRadius of 2, a pull above 1 throws, one
// below 0.2 snaps back to rest, and one of 0.5 springs back through Rearm.
void SlingShot::UpdateReleased() {
    ShowImage(0);
    SetTrajectoryLineRenderesActive(false);
    if (!InThrowQuadrant(Middle(), releasePoint)) {
        if (!relaxing) relaxing = StartRoutine(RelaxArm());
        return;
    }
    // Holds a clock reading, not a duration.
    timeSinceThrown = static_cast<float>(engine::Time::Now());
    if (distance > maxRadius * 0.5f) {
        PlayMiniGameSound(SoundManagerWwise::MG_Catapult_Shot);
        // Set before ThrowSugar, so listeners of SugarThrown already find the slingshot in flight.
        slingshotState = SlingshotState::SugarFlying;
        ThrowSugar(distance * distancePower);
        if (auto* body = sugarToThrow ? sugarToThrow->Get<engine::Rigidbody2D>() : nullptr)
            body->AddTorque(kThrowTorque, engine::ForceMode::Force);
    } else if (distance < maxRadius / 10) {
        SetArm(kArmRestDegrees);
        PlaceOnWaitPoint();
    } else if (distance < maxRadius * 0.5f && !rearming) {
        Rearm();
    }
}

void SlingShot::Rearm() {
    rearming = true;
    // Both arm routines share this handle. The old one is stopped first, since two of them would
    // write the arm's rotation in the same frames.
    relaxing.Stop();
    PlayMiniGameSound(SoundManagerWwise::MG_Catapult_Rebound);
    relaxing = StartRoutine(SpringArm(slingShotRotate ? slingShotRotate->GetTransform().rotation.z : kArmRestDegrees));
    if (!sugarToThrow || !sugarWaitPosition) return;
    // The cube jolts in its cup, so that the pull plainly came to nothing.
    const glm::vec3 size = sugarToThrow->GetTransform().scale;
    engine::TweenScale(*sugarToThrow, glm::vec3(size.x * kReboundScale, size.y * kReboundScale, size.z), kRearmSeconds,
                       engine::Ease::Kick);
    TweenWorldPosition(*this, *sugarToThrow, sugarWaitPosition->WorldPosition(), kRearmSeconds)
        .SetEase(engine::Ease::BackOut)
        .OnComplete([this] {
            rearming = false;
            // Returns to Idle, from which the next Update arms the cube again.
            InitializeSugar();
        });
}

engine::Routine SlingShot::SpringArm(float from) {
    const double start = engine::Time::Now();
    for (;;) {
        const float t = std::min(1.0f, static_cast<float>(engine::Time::Now() - start) / kArmSpringSeconds);
        // A cosine swing that shrinks linearly. It starts at 1, which keeps the arm where it was
        // let go, and ends at 0, exactly at rest. Halfway through, an arm released 20 degrees from
        // rest is at most 10 away.
        const float sway = std::cos(t * kArmSpringSwings * 2 * std::numbers::pi_v<float>) * (1 - t);
        SetArm(kArmRestDegrees + (from - kArmRestDegrees) * sway);
        if (t >= 1) co_return;
        co_await engine::NextFrame();
    }
}

// Brings the arm to rest at an even pace and carries the cube along each frame. The last step
// lands exactly on the rest angle because t is capped at 1.
engine::Routine SlingShot::RelaxArm() {
    if (!slingShotRotate) co_return;
    const float from = slingShotRotate->GetTransform().rotation.z;
    const double start = engine::Time::Now();
    for (;;) {
        const float t = std::min(1.0f, static_cast<float>(engine::Time::Now() - start) / kArmRelaxSeconds);
        SetArm(from + (kArmRestDegrees - from) * t);
        PlaceOnWaitPoint();
        if (t >= 1) co_return;
        co_await engine::NextFrame();
    }
}

void SlingShot::InitializeSugar() {
    PlaceOnWaitPoint();
    slingshotState = SlingshotState::Idle;
}

void SlingShot::PlaceOnWaitPoint() {
    if (sugarToThrow && sugarWaitPosition) sugarToThrow->SetWorldPosition(sugarWaitPosition->WorldPosition());
}

void SlingShot::ShowImage(int index) {
    // An index past the end of the list keeps the current sprite. Callers must not pass a negative
    // one, as only the upper end is checked.
    if (!slingShot || index >= static_cast<int>(slingShotImages.size())) return;
    if (auto* image = slingShot->Get<engine::Image>())
        image->SetSprite(slingShotImages[static_cast<size_t>(index)].value);
}

// Covers a fraction of the remaining angle, so the arm slows as it nears its goal: going from 40
// to 0 with a factor of 0.25 gives 30, then 22.5.
void SlingShot::MoveArmTowards(float degrees, float factor) {
    if (!slingShotRotate) return;
    const float current = slingShotRotate->GetTransform().rotation.z;
    SetArm(current + (degrees - current) * factor);
}

void SlingShot::SetArm(float degrees) {
    if (slingShotRotate) slingShotRotate->SetRotationZ(degrees);
}

void SlingShot::SetTrajectoryLineRenderesActive(bool active) {
    if (trajectoryLineRenderer) trajectoryLineRenderer->GetObject().SetActive(active);
}

void SlingShot::DisplayTrajectoryLineRenderer2(float pullDistance) {
    SetTrajectoryLineRenderesActive(true);
    segmentCount = SegmentCount(pullDistance);
    const glm::vec2 touch = TouchPoint();
    if (!InThrowQuadrant(Middle(), touch) || !trajectoryLineRenderer || !sugarToThrow) return;
    const glm::vec2 velocity = LaunchVelocity(touch, pullDistance * distancePower);
    const glm::vec2 gravity = engine::Physics::Gravity();
    const glm::vec2 start = WorldUnits(*sugarToThrow);
    auto& points = trajectoryLineRenderer->points;
    // Drops the points of the previous frame and starts the line at the cube itself; the loop adds
    // the rest up to segmentCount in total.
    points.assign(1, engine::Physics::ToCanvas(start));
    for (int k = 1; k < segmentCount; ++k) {
        // Samples start + v * t + g * t² / 2 with gravity multiplied by kThrownGravityScale and
        // the time step divided by it. With a scale of 2 and a fixed step of 0.02, point 3 lies at
        // t = 0.03.
        const float t = engine::Time::FixedDelta() * static_cast<float>(k) / kThrownGravityScale;
        points.push_back(
            engine::Physics::ToCanvas(start + velocity * t + 0.5f * kThrownGravityScale * gravity * t * t));
    }
}

void SlingShot::ThrowSugar(float power) {
    if (gm) {
        ++gm->numberOfSugarWeHaveThrown;
        gm->DestroyKeptTrail();
    }
    if (!InThrowQuadrant(Middle(), releasePoint) || !sugarToThrow) return;
    // Uses the recorded release point, not the current pointer, which may have moved on since.
    const glm::vec2 velocity = LaunchVelocity(releasePoint, power);
    if (sugarToThrow->ChildCount() > 0) sugarToThrow->Child(0).SetActive(true);
    if (auto* cube = sugarToThrow->Get<Sugar>()) cube->OnThrow();
    if (auto* body = sugarToThrow->Get<engine::Rigidbody2D>()) body->SetVelocity(velocity);
    // Raised once the cube has its velocity, so listeners see it already moving.
    SugarThrown.Raise(this);
    hasSoundPlayed = false;
}

}  // namespace meta

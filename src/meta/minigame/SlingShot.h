#pragma once
// The catapult of the sugar slingshot: grab the cube on its arm, pull down and to the left, let go.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class LineRenderer;
class Tween;
}  // namespace engine

namespace meta {

class MiniGameManager;

enum class SlingshotState { Idle, OnSlingshot, UserPulling, SugarFlying };

// Tuning of the cubes. Radii are in the cube's own units; speeds in world units per second.
struct Constants {
    static constexpr float minVel = 450.0f;
    static constexpr float minVelocity = 2.0f;
    static constexpr float sugarColliderRadiusNormal = 2.5f;
    static constexpr float sugarColliderRadiusBig = 10.0f;
};

// Reads the pointer as a point in world units and turns a pull into a throw. Only a pull that ends
// left of and below the pull centre throws; a short one re-arms the cube and a tiny one is ignored.
// A dotted preview shows the start of the flight while the player pulls.
class SlingShot : public engine::Component {
public:
    static constexpr float kArmRestDegrees = 20;
    static constexpr float kArmDegreesPerUnit = 25;
    static constexpr float kArmFollowRate = 2.2f;
    static constexpr float kArmRelaxRate = 10;
    static constexpr float kArmRelaxSeconds = 0.1f;
    // A pull too short to throw springs back where the player can see it: the cube bounces home
    // past its cup and the arm sways before it rests.
    static constexpr float kRearmSeconds = 0.35f;
    static constexpr float kArmSpringSeconds = 0.5f;
    static constexpr float kArmSpringSwings = 2;
    static constexpr float kReboundScale = 1.3f;
    static constexpr float kThrowTorque = 6;
    static constexpr float kThrownGravityScale = 1.5f;
    static constexpr int kMinSegments = 5;
    static constexpr int kMaxSegments = 30;

    static void Describe(engine::Fields<SlingShot>& fields);

    void InitializeSugar();
    void DisplayTrajectoryLineRenderer2(float pullDistance);
    void ThrowSugar(float power);
    void SetTrajectoryLineRenderesActive(bool active);

    // Whether a touch lies left of and below the pull centre, where pulling throws.
    static bool InThrowQuadrant(glm::vec2 middle, glm::vec2 touch);
    // How many points the preview of a pull shows.
    static int SegmentCount(float pullDistance);
    // The catapult picture of a pull: 1 pressed, 2 past half, 3 nearly full.
    static int PullImage(float pullDistance, float maxRadius);
    // The launch velocity of a pull from the touch point, in world units per second.
    glm::vec2 LaunchVelocity(glm::vec2 touch, float power) const;

    glm::vec3 slingshotMiddleVector{0};
    bool hasSoundPlayed = false;
    SlingshotState slingshotState = SlingshotState::Idle;
    engine::Ref<engine::Object> leftSlingshotOrigin;
    engine::Ref<engine::Object> rightSlingshotOrigin;
    float distancePower = 50;
    engine::Ref<engine::Object> slingShot;
    engine::Ref<engine::Object> slingShotRotate;
    std::vector<engine::SpriteName> slingShotImages;
    float maxRadius = 5;
    engine::Ref<engine::LineRenderer> trajectoryLineRenderer;
    engine::Ref<engine::Object> sugarToThrow;
    engine::Ref<engine::Object> sugarWaitPosition;
    float throwSpeed = 0;
    float timeSinceThrown = 0;
    engine::Ref<MiniGameManager> gm;
    float distance = 0;
    int segmentCount = 10;
    engine::Event<SlingShot*> SugarThrown;

protected:
    void Start() override;
    void Update() override;

private:
    glm::vec2 TouchPoint() const;
    glm::vec2 Middle() const { return {slingshotMiddleVector.x, slingshotMiddleVector.y}; }
    void ShowImage(int index);
    void MoveArmTowards(float degrees, float factor);
    void SetArm(float degrees);
    void PlaceOnWaitPoint();
    void UpdateIdle();
    void UpdatePress();
    void UpdatePulling(glm::vec2 touch);
    void UpdateReleased();
    void Rearm();
    engine::Routine RelaxArm();
    engine::Routine SpringArm(float from);
    bool Paused() const;

    bool wasHeld = false;
    glm::vec2 releasePoint{0};
    bool rearming = false;
    engine::RoutineHandle relaxing;
};

}  // namespace meta

ENGINE_ENUM(meta::SlingshotState, "Idle", "OnSlingshot", "UserPulling", "SugarFlying");

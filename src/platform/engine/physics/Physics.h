#pragma once
// The 2D physics world: gravity, the fixed step, and queries.

#include <glm/vec2.hpp>

namespace engine {

class Collider2D;

// The one physics world. Objects and colliders keep their lengths in canvas units like every
// transform; the simulation runs in world units of 108 canvas units (the camera's half-height is
// 5 of them), so velocities, gravity, forces and point queries are in world units.
class Physics {
public:
    static constexpr float kCanvasPerUnit = 108.0f;
    static constexpr glm::vec2 kDefaultGravity{0.0f, -9.81f};

    // Steps the world in every fixed step of the frame (none at time scale 0).
    static void Install();
    // Advances the world by one step: moved transforms into bodies, simulate, bodies into
    // transforms, then the trigger and collision notices of the step.
    static void Step(float seconds);

    static glm::vec2 Gravity();
    static void SetGravity(glm::vec2 gravity);
    // The collider under a point in world units, or null.
    static Collider2D* OverlapPoint(glm::vec2 worldPoint);

    static glm::vec2 ToWorld(glm::vec2 canvas) { return canvas / kCanvasPerUnit; }
    static glm::vec2 ToCanvas(glm::vec2 world) { return world * kCanvasPerUnit; }
    // Restores the default gravity and drops pending notices: for tests that start over.
    static void Reset();
};

}  // namespace engine

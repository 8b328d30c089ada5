#pragma once
// Private to the physics sources: the simulation library's world and the links between its bodies
// and fixtures and our objects and colliders. Nothing outside this folder includes it.

#include <box2d/box2d.h>

#include "engine/core/Object.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

namespace physics {
b2World& World();
b2Vec2 ToB2(glm::vec2 v);
glm::vec2 FromB2(b2Vec2 v);
// The object's pivot in world units and its turn in radians, as bodies take them.
glm::vec2 WorldPosition(const Object& object);
float WorldAngle(const Object& object);
// The object's world scale along its own axes.
glm::vec2 WorldScale(const Object& object);
}  // namespace physics

// A body in the world, linked to the object whose transform it shares.
struct PhysicsBody {
    PhysicsBody(Object& owner, Rigidbody2D* rigidbody);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    // Takes the object's transform when it was moved since the last step.
    void PullTransform();
    // Gives the body's placement to the object after a step.
    void PushTransform();

    b2Body* body = nullptr;
    Object& object;
    Rigidbody2D* rigidbody;  // null for a collider's own static body
    glm::vec2 syncedPosition{0};
    float syncedAngle = 0;
};

// A collider's shape on a body.
struct PhysicsFixture {
    b2Fixture* fixture = nullptr;
    b2Body* body = nullptr;
};

}  // namespace engine

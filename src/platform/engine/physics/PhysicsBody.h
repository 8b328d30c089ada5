#pragma once
// The engine's link to the simulation library: the world, its bodies and their shapes. Only
// PhysicsBody.cpp includes the library.

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "Rigidbody2D.h"

namespace engine {

class Collider2D;
struct PhysicsShape;  // a collider's shape on a body; its body owns it

// What a collider adds to a body, in world units about the body's origin.
struct ShapeDefinition {
    bool circle = true;
    glm::vec2 center{0};
    float radius = 0;
    glm::vec2 halfSize{0};
    bool trigger = false;
    float density = 1, friction = 0.4f, bounciness = 0;
    Collider2D* collider = nullptr;
};

// A contact between two shapes that began or ended.
struct ShapeContact {
    Collider2D* colliders[2] = {nullptr, nullptr};
    bool trigger = false;
    bool begin = false;
};

// A body in the world, sharing the transform of its object. Lengths are in world units, angles
// in radians.
class PhysicsBody {
public:
    PhysicsBody(Object& owner, Rigidbody2D* rigidbody);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    Object& GetObject() const { return object_; }
    // Null for the static body of a collider without a Rigidbody2D.
    Rigidbody2D* Rigidbody() const { return rigidbody_; }
    static const std::vector<PhysicsBody*>& All();

    // Takes the object's transform when it was moved since the last step.
    void PullTransform();
    // Gives the body's placement to the object after a step.
    void PushTransform();

    void SetType(BodyType type);
    glm::vec2 Position() const;
    glm::vec2 Velocity() const;
    void SetVelocity(glm::vec2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float radiansPerSecond);
    void SetGravityScale(float scale);
    void SetDamping(float linear, float angular);
    void SetFixedRotation(bool fixed);
    void SetSimulated(bool simulated);
    float Mass() const;
    // Recomputes the mass from the shapes; a positive mass replaces it, keeping the shapes' balance.
    void RefreshMass(float mass);
    void ApplyForce(glm::vec2 force, bool impulse);
    void ApplyTorque(float torque, bool impulse);

    PhysicsShape* AddShape(const ShapeDefinition& shape);
    void RemoveShape(PhysicsShape* shape);

private:
    struct Native;
    std::unique_ptr<Native> native_;
    Object& object_;
    Rigidbody2D* rigidbody_;
    glm::vec2 syncedPosition_{0};
    float syncedAngle_ = 0;
};

// The world itself.
namespace simulation {
void Step(float seconds);
glm::vec2 Gravity();
void SetGravity(glm::vec2 gravity);
// Contacts are reported here as they happen, inside a step or when a shape goes.
void SetContactListener(void (*listener)(const ShapeContact&));
Collider2D* QueryPoint(glm::vec2 point);
void SetTrigger(PhysicsShape& shape, bool trigger);
bool Contains(const PhysicsShape& shape, glm::vec2 point);
// An object's pivot in world units, its turn in radians and its scale along its own axes.
glm::vec2 WorldPosition(const Object& object);
float WorldAngle(const Object& object);
glm::vec2 WorldScale(const Object& object);
}  // namespace simulation

}  // namespace engine

#pragma once
// A body that physics moves: dynamic, kinematic or static.

#include <memory>

#include "engine/core/Object.h"

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

class PhysicsBody;

// Makes its object a physics body. Dynamic bodies fall and collide, and their object follows
// them after each step; kinematic bodies ignore gravity and forces and follow their object when it
// is moved; static ones stay. Velocities are in world units per second, angles in degrees.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    static void Describe(Fields<Rigidbody2D>& fields) {
        fields("bodyType", &Rigidbody2D::bodyType_)("velocity", &Rigidbody2D::velocity_)(
            "angularVelocity", &Rigidbody2D::angularVelocity_)("gravityScale", &Rigidbody2D::gravityScale_)(
            "mass", &Rigidbody2D::mass_)("drag", &Rigidbody2D::drag_)("angularDrag", &Rigidbody2D::angularDrag_)(
            "freezeRotation", &Rigidbody2D::freezeRotation_)("simulated", &Rigidbody2D::simulated_);
    }

    BodyType GetBodyType() const { return bodyType_; }
    void SetBodyType(BodyType type);
    bool IsKinematic() const { return bodyType_ == BodyType::Kinematic; }
    // Kinematic, or dynamic again.
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    glm::vec2 Velocity() const;
    void SetVelocity(glm::vec2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // The mass; 0 leaves it to the colliders' areas.
    float Mass() const;
    void SetMass(float mass);
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // A body that is not simulated neither moves nor touches anything.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    // Forces act over the next step; impulses change the velocity at once. Dynamic bodies only.
    void AddForce(glm::vec2 force, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);
    void AddImpulse(glm::vec2 impulse) { AddForce(impulse, ForceMode::Impulse); }
    // The body's position in world units.
    glm::vec2 Position() const;

    // Engine internals: colliders on this object attach their shapes to this body.
    PhysicsBody* Body() const { return body_.get(); }
    void RefreshMass();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplySettings();

    BodyType bodyType_ = BodyType::Dynamic;
    glm::vec2 velocity_{0};
    float angularVelocity_ = 0;
    float gravityScale_ = 1;
    float mass_ = 0;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    std::unique_ptr<PhysicsBody> body_;
};

}  // namespace engine

ENGINE_ENUM(engine::BodyType, "dynamic", "kinematic", "static");

/*
 * Keeps the settings of a rigid body and applies them to a PhysicsBody that exists only while the
 * component is enabled. Setters store the value and pass it on if there is a body, so changes made
 * while disabled take effect in ApplySettings. Velocities are read from the live body and saved in
 * OnDisable, so they survive a disable and enable.
 */
#include "Rigidbody2D.h"

#include <glm/trigonometric.hpp>

#include "Collider2D.h"
#include "PhysicsBody.h"

namespace engine {

ENGINE_TYPE(Rigidbody2D);

// Defined here because the unique_ptr member needs the full PhysicsBody type, which the header
// only declares.
Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

// The body must exist before the colliders attach to it, and the mass comes last because it is
// worked out from their shapes. Disabled colliders are left out.
void Rigidbody2D::OnEnable() {
    body_ = std::make_unique<PhysicsBody>(GetObject(), this);
    ApplySettings();
    for (Collider2D* collider : GetObject().GetAll<Collider2D>())
        if (collider->ActiveAndEnabled()) collider->Reattach();
    RefreshMass();
}

void Rigidbody2D::OnDisable() {
    if (!body_) return;
    velocity_ = body_->Velocity();
    angularVelocity_ = glm::degrees(body_->AngularVelocity());
    // Colliders let go first: their shapes belong to the body and are freed with it.
    for (Collider2D* collider : GetObject().GetAll<Collider2D>()) collider->Detach();
    body_.reset();
}

// Needs a body. The type goes first, because a new body is static and Box2D ignores velocities set
// on a static one.
void Rigidbody2D::ApplySettings() {
    body_->SetType(bodyType_);
    body_->SetVelocity(velocity_);
    body_->SetAngularVelocity(glm::radians(angularVelocity_));
    body_->SetGravityScale(gravityScale_);
    body_->SetDamping(drag_, angularDrag_);
    body_->SetFixedRotation(freezeRotation_);
    body_->SetSimulated(simulated_);
}

void Rigidbody2D::RefreshMass() {
    if (body_) body_->RefreshMass(mass_);
}

void Rigidbody2D::SetBodyType(BodyType type) {
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(type);
    // The type change reset the mass to what the shapes give.
    RefreshMass();
}

glm::vec2 Rigidbody2D::Velocity() const {
    return body_ ? body_->Velocity() : velocity_;
}

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetVelocity(velocity);
}

float Rigidbody2D::AngularVelocity() const {
    return body_ ? glm::degrees(body_->AngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    // The component works in degrees and the body in radians: 180 becomes about 3.14.
    if (body_) body_->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

// With a body this is the mass in effect, so it can differ from a stored 0, which stands for the
// mass of the shapes.
float Rigidbody2D::Mass() const {
    return body_ ? body_->Mass() : mass_;
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = mass;
    RefreshMass();
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (body_) body_->SetDamping(drag_, angularDrag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetDamping(drag_, angularDrag_);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_) body_->SetFixedRotation(freeze);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) body_->SetSimulated(simulated);
}

// Without a body the force is dropped, not kept for later.
void Rigidbody2D::AddForce(glm::vec2 force, ForceMode mode) {
    if (body_) body_->ApplyForce(force, mode == ForceMode::Impulse);
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
    if (body_) body_->ApplyTorque(torque, mode == ForceMode::Impulse);
}

glm::vec2 Rigidbody2D::Position() const {
    return body_ ? body_->Position() : simulation::WorldPosition(GetObject());
}

}  // namespace engine

#include "Rigidbody2D.h"

#include <glm/trigonometric.hpp>

#include "Collider2D.h"
#include "PhysicsWorld.h"

namespace engine {

ENGINE_TYPE(Rigidbody2D);

namespace {

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: break;
    }
    return b2_staticBody;
}

}  // namespace

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::OnEnable() {
    body_ = std::make_unique<PhysicsBody>(GetObject(), this);
    ApplySettings();
    for (Collider2D* collider : GetObject().GetAll<Collider2D>())
        if (collider->ActiveAndEnabled()) collider->Reattach();
    RefreshMass();
}

void Rigidbody2D::OnDisable() {
    if (!body_) return;
    velocity_ = physics::FromB2(body_->body->GetLinearVelocity());
    angularVelocity_ = glm::degrees(body_->body->GetAngularVelocity());
    for (Collider2D* collider : GetObject().GetAll<Collider2D>()) collider->Detach();
    body_.reset();
}

void Rigidbody2D::ApplySettings() {
    b2Body& body = *body_->body;
    body.SetType(ToB2(bodyType_));
    body.SetLinearVelocity(physics::ToB2(velocity_));
    body.SetAngularVelocity(glm::radians(angularVelocity_));
    body.SetGravityScale(gravityScale_);
    body.SetLinearDamping(drag_);
    body.SetAngularDamping(angularDrag_);
    body.SetFixedRotation(freezeRotation_);
    body.SetEnabled(simulated_);
}

void Rigidbody2D::RefreshMass() {
    if (!body_) return;
    b2Body& body = *body_->body;
    body.ResetMassData();
    if (mass_ <= 0 || body.GetType() != b2_dynamicBody) return;
    b2MassData data;
    body.GetMassData(&data);
    if (data.mass > 0) data.I *= mass_ / data.mass;
    data.mass = mass_;
    body.SetMassData(&data);
}

void Rigidbody2D::SetBodyType(BodyType type) {
    bodyType_ = type;
    if (!body_) return;
    body_->body->SetType(ToB2(type));
    RefreshMass();
}

glm::vec2 Rigidbody2D::Velocity() const {
    return body_ ? physics::FromB2(body_->body->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->body->SetLinearVelocity(physics::ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    return body_ ? glm::degrees(body_->body->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->body->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (!body_) return;
    body_->body->SetGravityScale(scale);
    body_->body->SetAwake(true);
}

float Rigidbody2D::Mass() const {
    return body_ ? body_->body->GetMass() : mass_;
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = mass;
    RefreshMass();
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (body_) body_->body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->body->SetAngularDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_) body_->body->SetFixedRotation(freeze);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) body_->body->SetEnabled(simulated);
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode mode) {
    if (!body_) return;
    const b2Vec2 amount = physics::ToB2(force);
    mode == ForceMode::Impulse ? body_->body->ApplyLinearImpulseToCenter(amount, true)
                               : body_->body->ApplyForceToCenter(amount, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
    if (!body_) return;
    mode == ForceMode::Impulse ? body_->body->ApplyAngularImpulse(torque, true)
                               : body_->body->ApplyTorque(torque, true);
}

glm::vec2 Rigidbody2D::Position() const {
    return body_ ? physics::FromB2(body_->body->GetPosition()) : physics::WorldPosition(GetObject());
}

}  // namespace engine

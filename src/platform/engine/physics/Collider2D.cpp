#include "Collider2D.h"

#include <algorithm>
#include <cmath>

#include "Physics.h"
#include "PhysicsWorld.h"
#include "Rigidbody2D.h"

namespace engine {

ENGINE_TYPE(CircleCollider2D);
ENGINE_TYPE(BoxCollider2D);

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
    Detach();
}

void Collider2D::Reattach() {
    Detach();
    Attach();
}

void Collider2D::Attach() {
    PhysicsBody* body = nullptr;
    if (auto* rigidbody = GetObject().Get<Rigidbody2D>(); rigidbody && rigidbody->Enabled()) {
        body = rigidbody->Body();
        if (!body) return;  // the body comes with its Rigidbody2D's enable, and takes this shape then
    } else {
        ownBody_ = std::make_unique<PhysicsBody>(GetObject(), nullptr);
        body = ownBody_.get();
    }
    const Shape outline = Outline();
    const glm::vec2 scale = physics::WorldScale(GetObject());
    const glm::vec2 center = Physics::ToWorld(outline.center * scale);
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef definition;
    if (outline.circle) {
        circle.m_p = physics::ToB2(center);
        circle.m_radius =
            std::max(outline.radius * std::max(scale.x, scale.y) / Physics::kCanvasPerUnit, b2_linearSlop);
        definition.shape = &circle;
    } else {
        const glm::vec2 half = glm::max(Physics::ToWorld(outline.size * scale) * 0.5f, glm::vec2(b2_linearSlop));
        box.SetAsBox(half.x, half.y, physics::ToB2(center), 0);
        definition.shape = &box;
    }
    definition.isSensor = isTrigger_;
    definition.density = density_;
    definition.friction = friction_;
    definition.restitution = bounciness_;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture_ = std::make_unique<PhysicsFixture>(PhysicsFixture{body->body->CreateFixture(&definition), body->body});
    if (body->rigidbody) body->rigidbody->RefreshMass();
}

void Collider2D::Detach() {
    if (fixture_ && !ownBody_) fixture_->body->DestroyFixture(fixture_->fixture);
    fixture_.reset();
    ownBody_.reset();  // takes its fixture with it
}

void Collider2D::SetOffset(glm::vec2 offset) {
    offset_ = offset;
    if (fixture_) Reattach();
}

void Collider2D::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    if (fixture_) fixture_->fixture->SetSensor(trigger);
}

bool Collider2D::OverlapPoint(glm::vec2 worldPoint) const {
    return fixture_ && fixture_->fixture->TestPoint(physics::ToB2(worldPoint));
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    if (ActiveAndEnabled()) Reattach();
}

void BoxCollider2D::SetSize(glm::vec2 size) {
    size_ = size;
    if (ActiveAndEnabled()) Reattach();
}

}  // namespace engine

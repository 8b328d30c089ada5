/*
 * Builds a collider's physics shape when it is enabled and removes it when disabled. The shape
 * goes on the body of an enabled Rigidbody2D on the same object, or else on a static body the
 * collider owns. Geometry is fixed when the shape is built, so changing it means detaching and
 * attaching again.
 */
#include "Collider2D.h"

#include <algorithm>

#include "Physics.h"
#include "PhysicsBody.h"
#include "Rigidbody2D.h"

namespace engine {

ENGINE_TYPE(CircleCollider2D);
ENGINE_TYPE(BoxCollider2D);

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
    Detach();
}

// Detaching first also lets Attach choose the body afresh after a Rigidbody2D has come or gone.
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
    const glm::vec2 scale = simulation::WorldScale(GetObject());
    ShapeDefinition definition;
    definition.circle = outline.circle;
    definition.center = Physics::ToWorld(outline.center * scale);
    // A circle stays a circle under uneven scale by taking the larger axis: radius 50 at scale (1,
    // 2) counts as 100 canvas units.
    definition.radius = outline.radius * std::max(scale.x, scale.y) / Physics::kCanvasPerUnit;
    definition.halfSize = Physics::ToWorld(outline.size * scale) * 0.5f;
    definition.trigger = isTrigger_;
    definition.density = density_;
    definition.friction = friction_;
    definition.bounciness = bounciness_;
    definition.collider = this;
    shape_ = body->AddShape(definition);
    shapeBody_ = body;
    if (body->Rigidbody()) body->Rigidbody()->RefreshMass();
}

void Collider2D::Detach() {
    // Only a shape on a shared body is removed by hand.
    if (shape_ && !ownBody_) shapeBody_->RemoveShape(shape_);
    shape_ = nullptr;
    shapeBody_ = nullptr;
    ownBody_.reset();  // takes its shape with it
}

void Collider2D::SetOffset(glm::vec2 offset) {
    offset_ = offset;
    if (shape_) Reattach();
}

// Changes the live shape in place, without a rebuild.
void Collider2D::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    if (shape_) simulation::SetTrigger(*shape_, trigger);
}

bool Collider2D::OverlapPoint(glm::vec2 worldPoint) const {
    return shape_ && simulation::Contains(*shape_, worldPoint);
}

// While inactive only the value is stored; OnEnable builds the shape from it later.
void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    if (ActiveAndEnabled()) Reattach();
}

void BoxCollider2D::SetSize(glm::vec2 size) {
    size_ = size;
    if (ActiveAndEnabled()) Reattach();
}

}  // namespace engine

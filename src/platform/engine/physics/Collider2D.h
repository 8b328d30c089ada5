#pragma once
// Collider shapes: circles and boxes.

#include <memory>

#include "engine/core/Object.h"

namespace engine {

class PhysicsBody;
struct PhysicsShape;

// A shape of its object's body, in the object's own canvas units. Without a Rigidbody2D on the
// object it is static. A trigger reports contacts and lets everything through.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    static void Describe(Fields<Collider2D>& fields) {
        fields("offset", &Collider2D::offset_)("isTrigger", &Collider2D::isTrigger_)("density", &Collider2D::density_)(
            "friction", &Collider2D::friction_)("bounciness", &Collider2D::bounciness_);
    }

    glm::vec2 Offset() const { return offset_; }
    void SetOffset(glm::vec2 offset);
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Whether a point in world units lies inside this shape.
    bool OverlapPoint(glm::vec2 worldPoint) const;

    // Engine internals: rebuilds the shape on whichever body it belongs to now.
    void Reattach();
    void Detach();

protected:
    // The shape's outline for physics.
    struct Shape {
        bool circle = true;
        glm::vec2 center{0};
        float radius = 0;
        glm::vec2 size{0};
    };
    virtual Shape Outline() const = 0;

    void OnEnable() override { Reattach(); }
    void OnDisable() override { Detach(); }

private:
    void Attach();

    glm::vec2 offset_{0};
    bool isTrigger_ = false;
    float density_ = 1;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    PhysicsShape* shape_ = nullptr;  // owned by its body
    PhysicsBody* shapeBody_ = nullptr;
    std::unique_ptr<PhysicsBody> ownBody_;  // the static body of a collider without a Rigidbody2D
};

// A circle about the object's pivot, moved by the offset.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(Fields<CircleCollider2D>& fields) {
        fields.Inherit<Collider2D>()("radius", &CircleCollider2D::radius_);
    }
    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    Shape Outline() const override { return {true, Offset(), radius_, {}}; }

private:
    float radius_ = 50;
};

// A box centred on the object's pivot, moved by the offset.
class BoxCollider2D : public Collider2D {
public:
    static void Describe(Fields<BoxCollider2D>& fields) { fields.Inherit<Collider2D>()("size", &BoxCollider2D::size_); }
    glm::vec2 Size() const { return size_; }
    void SetSize(glm::vec2 size);

protected:
    Shape Outline() const override { return {false, Offset(), 0, size_}; }

private:
    glm::vec2 size_{100, 100};
};

}  // namespace engine

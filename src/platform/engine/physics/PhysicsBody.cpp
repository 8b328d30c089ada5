/*
 * Wraps Box2D: one lazily created world, a PhysicsBody for each simulated object and a
 * PhysicsShape for each fixture on it. Before a step PullTransform copies an object's placement
 * into its body if the object was moved; after it PushTransform copies the body's placement back.
 * Both use the synced position and angle as the last agreed placement, which tells an outside move
 * from the simulation's own. Fixtures carry their collider as user data, so contacts and point
 * queries can be answered with colliders. Box2D forbids creating or destroying bodies and fixtures
 * while the world is stepping.
 */
#include "PhysicsBody.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "Physics.h"

namespace engine {

struct PhysicsShape {
    b2Fixture* fixture = nullptr;
};

// The shapes are held by pointer, so the addresses AddShape hands out stay valid when the vector
// grows.
struct PhysicsBody::Native {
    b2Body* body = nullptr;
    std::vector<std::unique_ptr<PhysicsShape>> shapes;
};

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// In canvas units this is 0.0001 * 108 = 0.0108.
constexpr float kMoveTolerance = 1e-4f;  // world units; below it a transform counts as unmoved
constexpr float kTurnTolerance = 1e-5f;  // radians
constexpr float kPointQueryHalfSize = 1e-3f;

// Holds every living PhysicsBody without owning it: the constructor adds, the destructor removes.
std::vector<PhysicsBody*> bodies;
void (*contactListener)(const ShapeContact&) = nullptr;

b2Vec2 ToB2(glm::vec2 v) {
    return {v.x, v.y};
}
glm::vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// Reads back the pointer that AddShape stored; null if the shape was defined without a collider.
Collider2D* ColliderOf(b2Fixture* fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the physics library keeps user data as an integer
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: break;
    }
    return b2_staticBody;
}

// Hands the world's contacts on; the world may not be changed from inside, so the listener queues them.
class ContactForwarder : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { Forward(contact, true); }
    void EndContact(b2Contact* contact) override { Forward(contact, false); }

private:
    // One sensor is enough to make the contact a trigger. Contacts with a shape that has no
    // collider are dropped, so the listener can use both pointers unchecked.
    static void Forward(b2Contact* contact, bool begin) {
        if (!contactListener) return;
        ShapeContact reported;
        reported.colliders[0] = ColliderOf(contact->GetFixtureA());
        reported.colliders[1] = ColliderOf(contact->GetFixtureB());
        reported.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        reported.begin = begin;
        if (reported.colliders[0] && reported.colliders[1]) contactListener(reported);
    }
};

ContactForwarder contactForwarder;

b2World& World() {
    // Lives for the whole run, so that bodies of objects freed late never outlive it.
    static b2World* world = [] {
        auto* created = new b2World(ToB2(Physics::kDefaultGravity));
        created->SetContactListener(&contactForwarder);
        return created;
    }();
    return *world;
}

}  // namespace

namespace simulation {

void Step(float seconds) {
    World().Step(seconds, kVelocityIterations, kPositionIterations);
}
glm::vec2 Gravity() {
    return FromB2(World().GetGravity());
}
void SetGravity(glm::vec2 gravity) {
    World().SetGravity(ToB2(gravity));
}
void SetContactListener(void (*listener)(const ShapeContact&)) {
    contactListener = listener;
}

// Looks up fixtures whose bounds touch a box 0.002 units wide around the point, then tests the
// exact shape. Returning true continues the search and false ends it, so the first hit wins; with
// overlapping colliders, which one that is isn't defined. Triggers are found too.
Collider2D* QueryPoint(glm::vec2 point) {
    struct Query : b2QueryCallback {
        b2Vec2 point;
        Collider2D* found = nullptr;
        bool ReportFixture(b2Fixture* fixture) override {
            if (!fixture->TestPoint(point)) return true;
            found = ColliderOf(fixture);
            return found == nullptr;
        }
    } query;
    query.point = ToB2(point);
    b2AABB box;
    box.lowerBound = query.point - b2Vec2(kPointQueryHalfSize, kPointQueryHalfSize);
    box.upperBound = query.point + b2Vec2(kPointQueryHalfSize, kPointQueryHalfSize);
    World().QueryAABB(&query, box);
    return query.found;
}

void SetTrigger(PhysicsShape& shape, bool trigger) {
    shape.fixture->SetSensor(trigger);
}
bool Contains(const PhysicsShape& shape, glm::vec2 point) {
    return shape.fixture->TestPoint(ToB2(point));
}

glm::vec2 WorldPosition(const Object& object) {
    return Physics::ToWorld(object.WorldPosition());
}

// Takes the direction of the object's transformed x axis, so a positive scale does not matter: an
// axis of (0, 2) gives atan2(2, 0), a quarter turn. The result stays within half a turn either
// way, unlike a body's angle, which keeps counting.
float WorldAngle(const Object& object) {
    const Matrix& m = object.WorldMatrix();
    return std::atan2(m[0][1], m[0][0]);
}

// Measures the lengths of the transformed axes, so the result is never negative and mirroring does
// not show in it.
glm::vec2 WorldScale(const Object& object) {
    const Matrix& m = object.WorldMatrix();
    return {std::hypot(m[0][0], m[0][1]), std::hypot(m[1][0], m[1][1])};
}

}  // namespace simulation

// The body starts static, which suits a collider without a Rigidbody2D; a Rigidbody2D sets its own
// type afterwards. The synced values start at the object's placement, so the first PullTransform
// does nothing unless the object moves in between.
PhysicsBody::PhysicsBody(Object& owner, Rigidbody2D* rigidbody)
    : native_(std::make_unique<Native>()), object_(owner), rigidbody_(rigidbody) {
    syncedPosition_ = simulation::WorldPosition(owner);
    syncedAngle_ = simulation::WorldAngle(owner);
    b2BodyDef definition;
    definition.type = b2_staticBody;
    definition.position = ToB2(syncedPosition_);
    definition.angle = syncedAngle_;
    native_->body = World().CreateBody(&definition);
    bodies.push_back(this);
}

// Ending the contacts calls the contact listener from here, so the colliders on this body must
// still be alive. PhysicsShape pointers handed out by AddShape die with the body.
PhysicsBody::~PhysicsBody() {
    std::erase(bodies, this);
    World().DestroyBody(native_->body);  // takes its fixtures, ending their contacts
}

const std::vector<PhysicsBody*>& PhysicsBody::All() {
    return bodies;
}

// Compares with the last synced placement. A move of 0.01 canvas units (about 0.00009 world units)
// is ignored, but the synced value stays as it was, so small moves add up until they pass the
// tolerance.
void PhysicsBody::PullTransform() {
    const glm::vec2 position = simulation::WorldPosition(object_);
    const float angle = simulation::WorldAngle(object_);
    const bool moved = std::abs(position.x - syncedPosition_.x) > kMoveTolerance ||
                       std::abs(position.y - syncedPosition_.y) > kMoveTolerance ||
                       std::abs(angle - syncedAngle_) > kTurnTolerance;
    if (!moved) return;
    native_->body->SetTransform(ToB2(position), angle);
    // SetTransform does not wake a sleeping body, and a sleeping one would hang in its new place
    // without falling.
    native_->body->SetAwake(true);
    syncedPosition_ = position;
    syncedAngle_ = angle;
}

void PhysicsBody::PushTransform() {
    const b2Body& body = *native_->body;
    // Static, sleeping and disabled bodies were not moved by the step, so their objects keep their
    // transforms.
    if (body.GetType() == b2_staticBody || !body.IsAwake() || !body.IsEnabled()) return;
    object_.SetWorldPosition(Physics::ToCanvas(FromB2(body.GetPosition())));
    if (!body.IsFixedRotation()) {
        // The object's rotation is relative to its parent, the body's is not: a body at 90 degrees
        // under a parent turned by 30 gives 60.
        const float parentAngle = object_.Parent() ? simulation::WorldAngle(*object_.Parent()) : 0.0f;
        object_.SetRotationZ(glm::degrees(body.GetAngle() - parentAngle));
    }
    // Read back from the object instead of the body, so that rounding in the unit conversion does
    // not look like a move next time. It also brings the angle into the range WorldAngle returns:
    // a body at 3.5 radians reads back as about -2.78.
    syncedPosition_ = simulation::WorldPosition(object_);
    syncedAngle_ = simulation::WorldAngle(object_);
}

// Changing the type makes Box2D recompute the mass from the shapes, so a chosen mass has to be
// applied again with RefreshMass.
void PhysicsBody::SetType(BodyType type) {
    native_->body->SetType(ToB2(type));
}
glm::vec2 PhysicsBody::Position() const {
    return FromB2(native_->body->GetPosition());
}
glm::vec2 PhysicsBody::Velocity() const {
    return FromB2(native_->body->GetLinearVelocity());
}
void PhysicsBody::SetVelocity(glm::vec2 velocity) {
    native_->body->SetLinearVelocity(ToB2(velocity));
}
float PhysicsBody::AngularVelocity() const {
    return native_->body->GetAngularVelocity();
}
void PhysicsBody::SetAngularVelocity(float radiansPerSecond) {
    native_->body->SetAngularVelocity(radiansPerSecond);
}
void PhysicsBody::SetFixedRotation(bool fixed) {
    native_->body->SetFixedRotation(fixed);
}
// Disabling takes the shapes out of collision and ends their contacts, which reports them to the
// listener; enabling lets contacts form again from the next step.
void PhysicsBody::SetSimulated(bool simulated) {
    native_->body->SetEnabled(simulated);
}
float PhysicsBody::Mass() const {
    return native_->body->GetMass();
}

void PhysicsBody::SetGravityScale(float scale) {
    native_->body->SetGravityScale(scale);
    // A sleeping body would otherwise not react to the new gravity until something else woke it.
    native_->body->SetAwake(true);
}

void PhysicsBody::SetDamping(float linear, float angular) {
    native_->body->SetLinearDamping(linear);
    native_->body->SetAngularDamping(angular);
}

// Starts from the mass the shapes give, so repeated calls do not pile up. The inertia is scaled by
// the same factor as the mass: shapes of mass 2 and inertia 0.5 with a wanted mass of 6 give
// inertia 1.5. Zero or less keeps the shapes' own mass, as do bodies that are not dynamic.
void PhysicsBody::RefreshMass(float mass) {
    b2Body& body = *native_->body;
    body.ResetMassData();
    if (mass <= 0 || body.GetType() != b2_dynamicBody) return;
    b2MassData data;
    body.GetMassData(&data);
    // Shapes without mass have no ratio to scale by, and dividing by it would spoil the inertia.
    if (data.mass > 0) data.I *= mass / data.mass;
    data.mass = mass;
    body.SetMassData(&data);
}

// The true argument wakes a sleeping body. An impulse of 4 on a mass of 2 adds 2 to the velocity
// at once; a force acts during the next step. Box2D ignores both on bodies that are not dynamic.
void PhysicsBody::ApplyForce(glm::vec2 force, bool impulse) {
    impulse ? native_->body->ApplyLinearImpulseToCenter(ToB2(force), true)
            : native_->body->ApplyForceToCenter(ToB2(force), true);
}

void PhysicsBody::ApplyTorque(float torque, bool impulse) {
    impulse ? native_->body->ApplyAngularImpulse(torque, true) : native_->body->ApplyTorque(torque, true);
}

// Sizes are raised to at least b2_linearSlop, because a box of zero size is no valid polygon.
// CreateFixture copies the shape, so the locals may go afterwards. It also recomputes the mass
// when the density is positive, so RefreshMass has to follow if a mass was chosen. The body owns
// the result, which stays valid until RemoveShape or the body's end.
PhysicsShape* PhysicsBody::AddShape(const ShapeDefinition& shape) {
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef definition;
    if (shape.circle) {
        circle.m_p = ToB2(shape.center);
        circle.m_radius = std::max(shape.radius, b2_linearSlop);
        definition.shape = &circle;
    } else {
        const glm::vec2 half = glm::max(shape.halfSize, glm::vec2(b2_linearSlop));
        box.SetAsBox(half.x, half.y, ToB2(shape.center), 0);
        definition.shape = &box;
    }
    definition.isSensor = shape.trigger;
    definition.density = shape.density;
    definition.friction = shape.friction;
    definition.restitution = shape.bounciness;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(shape.collider);
    auto added = std::make_unique<PhysicsShape>(PhysicsShape{native_->body->CreateFixture(&definition)});
    native_->shapes.push_back(std::move(added));
    return native_->shapes.back().get();
}

// Ignores a shape this body does not own, null included. The fixture goes first, because erasing
// the entry frees the PhysicsShape that points to it. Its contacts end here and reach the
// listener, so the collider must still exist.
void PhysicsBody::RemoveShape(PhysicsShape* shape) {
    auto found = std::find_if(native_->shapes.begin(), native_->shapes.end(),
                              [&](const auto& owned) { return owned.get() == shape; });
    if (found == native_->shapes.end()) return;
    native_->body->DestroyFixture(shape->fixture);
    native_->shapes.erase(found);
}

}  // namespace engine

#include "Physics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/trigonometric.hpp>

#include "Collider2D.h"
#include "ContactHandler.h"
#include "PhysicsWorld.h"
#include "Rigidbody2D.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMoveTolerance = 1e-4f;  // world units; below it a transform counts as unmoved
constexpr float kTurnTolerance = 1e-5f;  // radians
constexpr float kPointQueryHalfSize = 1e-3f;

// A contact that began or ended during a step, delivered once the transforms are current.
struct ContactNotice {
    Ref<Collider2D> colliders[2];
    Ref<Object> objects[2];
    std::string tags[2];
    bool trigger = false;
    bool begin = false;
};

std::vector<ContactNotice> notices;
std::vector<PhysicsBody*> bodies;

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Hears the world's contacts; the world may not be changed from inside, so they are queued.
class ContactQueue : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { Queue(contact, true); }
    void EndContact(b2Contact* contact) override { Queue(contact, false); }

private:
    static void Queue(b2Contact* contact, bool begin) {
        b2Fixture* fixtures[2] = {contact->GetFixtureA(), contact->GetFixtureB()};
        ContactNotice notice;
        notice.begin = begin;
        notice.trigger = fixtures[0]->IsSensor() || fixtures[1]->IsSensor();
        for (int side = 0; side < 2; ++side) {
            Collider2D* collider = ColliderOf(fixtures[side]);
            if (!collider) return;
            notice.colliders[side] = collider;
            notice.objects[side] = &collider->GetObject();
            notice.tags[side] = collider->GetObject().Tag();
        }
        notices.push_back(std::move(notice));
    }
};

ContactQueue contactQueue;

void Deliver(const ContactNotice& notice, int receiver) {
    Object* object = notice.objects[receiver].Get();
    if (!object) return;
    const int other = 1 - receiver;
    Contact2D contact{notice.colliders[other], notice.objects[other], notice.tags[other]};
    std::vector<Ref<Component>> handlers;
    for (size_t i = 0; i < object->ComponentCount(); ++i)
        if (dynamic_cast<ContactHandler*>(&object->ComponentAt(i))) handlers.emplace_back(&object->ComponentAt(i));
    const char* what = notice.trigger ? (notice.begin ? "OnTriggerEnter" : "OnTriggerExit")
                                      : (notice.begin ? "OnCollisionEnter" : "OnCollisionExit");
    for (auto& component : handlers) {
        auto* handler = dynamic_cast<ContactHandler*>(component.Get());
        if (!handler) continue;
        Lifecycle::Guard(object, what, [&] {
            if (notice.trigger && notice.begin) handler->OnTriggerEnter(contact);
            if (notice.trigger && !notice.begin) handler->OnTriggerExit(contact);
            if (!notice.trigger && notice.begin) handler->OnCollisionEnter(contact);
            if (!notice.trigger && !notice.begin) handler->OnCollisionExit(contact);
        });
    }
}

void DeliverNotices() {
    // Handlers may destroy colliders, which queues more notices: deliver those in the next round.
    std::vector<ContactNotice> pending;
    pending.swap(notices);
    for (const auto& notice : pending) {
        Deliver(notice, 0);
        Deliver(notice, 1);
    }
}

}  // namespace

namespace physics {

b2World& World() {
    // Lives for the whole run, so that bodies of objects freed late never outlive it.
    static b2World* world = [] {
        auto* created = new b2World(ToB2(Physics::kDefaultGravity));
        created->SetContactListener(&contactQueue);
        return created;
    }();
    return *world;
}

b2Vec2 ToB2(glm::vec2 v) {
    return {v.x, v.y};
}
glm::vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

glm::vec2 WorldPosition(const Object& object) {
    return Physics::ToWorld(object.WorldPosition());
}

float WorldAngle(const Object& object) {
    const Matrix& m = object.WorldMatrix();
    return std::atan2(m[0][1], m[0][0]);
}

glm::vec2 WorldScale(const Object& object) {
    const Matrix& m = object.WorldMatrix();
    return {std::hypot(m[0][0], m[0][1]), std::hypot(m[1][0], m[1][1])};
}

}  // namespace physics

PhysicsBody::PhysicsBody(Object& owner, Rigidbody2D* rigidbodyOwner) : object(owner), rigidbody(rigidbodyOwner) {
    b2BodyDef definition;
    definition.type = b2_staticBody;
    syncedPosition = physics::WorldPosition(owner);
    syncedAngle = physics::WorldAngle(owner);
    definition.position = physics::ToB2(syncedPosition);
    definition.angle = syncedAngle;
    body = physics::World().CreateBody(&definition);
    bodies.push_back(this);
}

PhysicsBody::~PhysicsBody() {
    std::erase(bodies, this);
    physics::World().DestroyBody(body);
}

void PhysicsBody::PullTransform() {
    const glm::vec2 position = physics::WorldPosition(object);
    const float angle = physics::WorldAngle(object);
    const bool moved = std::abs(position.x - syncedPosition.x) > kMoveTolerance ||
                       std::abs(position.y - syncedPosition.y) > kMoveTolerance ||
                       std::abs(angle - syncedAngle) > kTurnTolerance;
    if (!moved) return;
    body->SetTransform(physics::ToB2(position), angle);
    body->SetAwake(true);
    syncedPosition = position;
    syncedAngle = angle;
}

void PhysicsBody::PushTransform() {
    if (body->GetType() == b2_staticBody || !body->IsAwake() || !body->IsEnabled()) return;
    const glm::vec2 position = physics::FromB2(body->GetPosition());
    object.SetWorldPosition(Physics::ToCanvas(position));
    if (!body->IsFixedRotation()) {
        const float parentAngle = object.Parent() ? physics::WorldAngle(*object.Parent()) : 0.0f;
        object.SetRotationZ(glm::degrees(body->GetAngle() - parentAngle));
    }
    syncedPosition = physics::WorldPosition(object);
    syncedAngle = physics::WorldAngle(object);
}

void Physics::Install() {
    Engine::AddStep(Phase::FixedStep, "physics", [] { Step(Time::FixedDelta()); });
}

void Physics::Step(float seconds) {
    DeliverNotices();  // those of colliders that went between steps
    for (PhysicsBody* body : std::vector<PhysicsBody*>(bodies)) body->PullTransform();
    physics::World().Step(seconds, kVelocityIterations, kPositionIterations);
    for (PhysicsBody* body : std::vector<PhysicsBody*>(bodies)) body->PushTransform();
    DeliverNotices();
}

glm::vec2 Physics::Gravity() {
    return physics::FromB2(physics::World().GetGravity());
}

void Physics::SetGravity(glm::vec2 gravity) {
    physics::World().SetGravity(physics::ToB2(gravity));
}

Collider2D* Physics::OverlapPoint(glm::vec2 worldPoint) {
    struct Query : b2QueryCallback {
        b2Vec2 point;
        Collider2D* found = nullptr;
        bool ReportFixture(b2Fixture* fixture) override {
            if (!fixture->TestPoint(point)) return true;
            found = ColliderOf(fixture);
            return found == nullptr;
        }
    } query;
    query.point = physics::ToB2(worldPoint);
    b2AABB box;
    box.lowerBound = query.point - b2Vec2(kPointQueryHalfSize, kPointQueryHalfSize);
    box.upperBound = query.point + b2Vec2(kPointQueryHalfSize, kPointQueryHalfSize);
    physics::World().QueryAABB(&query, box);
    return query.found;
}

void Physics::Reset() {
    SetGravity(kDefaultGravity);
    notices.clear();
}

}  // namespace engine

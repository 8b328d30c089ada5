/*
 * Runs the fixed physics step and tells components about the contacts it produced. The simulation
 * reports contacts through Queue while it is still working, so they wait in notices as plain
 * records until DeliverNotices hands them out. Step ties the parts together: it delivers
 * leftovers, copies moved transforms into the bodies, simulates, copies the results back and
 * delivers again. Install has to run once for the engine to call Step in its fixed phase.
 */
#include "Physics.h"

#include <vector>

#include "Collider2D.h"
#include "ContactHandler.h"
#include "PhysicsBody.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// A contact that began or ended, delivered once the transforms are current. It keeps what the
// receivers are told, since the other side may be gone by then.
struct ContactNotice {
    Ref<Collider2D> colliders[2];
    Ref<Object> objects[2];
    std::string tags[2];
    bool trigger = false;
    bool begin = false;
};

std::vector<ContactNotice> notices;

// Runs inside the simulation, so it only records the contact and calls no handler. Both collider
// pointers must be non-null, which the forwarder in PhysicsBody.cpp checks before calling.
void Queue(const ShapeContact& contact) {
    ContactNotice notice;
    notice.trigger = contact.trigger;
    notice.begin = contact.begin;
    for (int side = 0; side < 2; ++side) {
        Collider2D* collider = contact.colliders[side];
        notice.colliders[side] = collider;
        notice.objects[side] = &collider->GetObject();
        notice.tags[side] = collider->GetObject().Tag();
    }
    notices.push_back(std::move(notice));
}

void Notify(ContactHandler& handler, const ContactNotice& notice, const Contact2D& contact) {
    if (notice.trigger) {
        notice.begin ? handler.OnTriggerEnter(contact) : handler.OnTriggerExit(contact);
        return;
    }
    notice.begin ? handler.OnCollisionEnter(contact) : handler.OnCollisionExit(contact);
}

// Tells one side about the other: receiver 0 gets the collider, object and tag of side 1, and the
// reverse. A receiver whose object is gone is skipped.
void Deliver(const ContactNotice& notice, int receiver) {
    Object* object = notice.objects[receiver].Get();
    if (!object) return;
    const int other = 1 - receiver;
    const Contact2D contact{notice.colliders[other], notice.objects[other], notice.tags[other]};
    // Handlers are gathered before the first call, because a handler may add or remove components
    // and upset the index loop. Each reference is resolved again just before its call.
    std::vector<Ref<Component>> handlers;
    for (size_t i = 0; i < object->ComponentCount(); ++i)
        if (dynamic_cast<ContactHandler*>(&object->ComponentAt(i))) handlers.emplace_back(&object->ComponentAt(i));
    const char* what = notice.trigger ? (notice.begin ? "OnTriggerEnter" : "OnTriggerExit")
                                      : (notice.begin ? "OnCollisionEnter" : "OnCollisionExit");
    for (const auto& component : handlers)
        if (auto* handler = dynamic_cast<ContactHandler*>(component.Get()))
            Lifecycle::Guard(object, what, [&] { Notify(*handler, notice, contact); });
}

void DeliverNotices() {
    // Handlers may destroy colliders, which queues more notices: those come in the next round.
    std::vector<ContactNotice> pending;
    // The swap leaves notices empty, so Queue can append during delivery without invalidating the
    // loop below.
    pending.swap(notices);
    for (const auto& notice : pending) {
        Deliver(notice, 0);
        Deliver(notice, 1);
    }
}

}  // namespace

void Physics::Install() {
    simulation::SetContactListener(&Queue);
    Engine::AddStep(Phase::FixedStep, "physics", [] { Step(Time::FixedDelta()); });
}

void Physics::Step(float seconds) {
    simulation::SetContactListener(&Queue);
    DeliverNotices();  // those of colliders that went between steps
    for (PhysicsBody* body : std::vector<PhysicsBody*>(PhysicsBody::All())) body->PullTransform();
    simulation::Step(seconds);
    // Transforms are written back before the notices go out, so handlers read the positions this
    // step produced.
    for (PhysicsBody* body : std::vector<PhysicsBody*>(PhysicsBody::All())) body->PushTransform();
    DeliverNotices();
}

glm::vec2 Physics::Gravity() {
    return simulation::Gravity();
}
void Physics::SetGravity(glm::vec2 gravity) {
    simulation::SetGravity(gravity);
}
Collider2D* Physics::OverlapPoint(glm::vec2 worldPoint) {
    return simulation::QueryPoint(worldPoint);
}

void Physics::Reset() {
    SetGravity(kDefaultGravity);
    notices.clear();
}

}  // namespace engine

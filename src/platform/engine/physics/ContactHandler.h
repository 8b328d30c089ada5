#pragma once
// The trigger and collision notices that physics sends to components.

#include <string>

#include "engine/core/Object.h"

namespace engine {

class Collider2D;

// The other side of a contact. The references test false when the other side has gone.
struct Contact2D {
    Ref<Collider2D> collider;
    Ref<Object> object;
    std::string tag;  // the other object's tag when the contact happened
};

// Implemented by components that want to hear of contacts of their object's colliders. Triggers
// are contacts where either collider is a trigger; they pass through, the others collide.
class ContactHandler {
public:
    virtual ~ContactHandler() = default;
    virtual void OnTriggerEnter(const Contact2D&) {}
    virtual void OnTriggerExit(const Contact2D&) {}
    virtual void OnCollisionEnter(const Contact2D&) {}
    virtual void OnCollisionExit(const Contact2D&) {}
};

}  // namespace engine

#pragma once
// The engine's side of the component lifecycle: wake, enable, start, update, disable, destroy.

#include <functional>
#include <string_view>

namespace engine {

class Component;
class Object;

// Calls lifecycle hooks in the documented order and keeps the lists of components to start,
// to update and to destroy.
class Lifecycle {
public:
    // Runs a callback, logging and counting what it throws, with the object's path.
    static void Guard(const Object* object, std::string_view what, const std::function<void()>& call);

    static void Activate(Component& component);
    static void Deactivate(Component& component);
    static void EnableChanged(Component& component);
    static void Destroying(Component& component);

    static void RunStarts();
    static void RunUpdates();
    static void QueueDestroy(Object& object);
    static void QueueDestroy(Component& component);
    static void RunDestruction();
    static void Clear();
    static size_t UpdatingCount();
};

}  // namespace engine

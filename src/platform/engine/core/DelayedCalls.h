#pragma once
// Operations called by name after a delay. They survive deactivation and die with their owner.

#include <string_view>

namespace engine {

class Component;

// The queue of delayed calls by operation name, stepped once a frame in scaled time.
class DelayedCalls {
public:
    static void Add(Component& owner, std::string_view operation, float delay);
    static void Cancel(const Component& owner, std::string_view operation);
    static bool Pending(const Component& owner, std::string_view operation);
    static void Step();
    static void Clear();
};

}  // namespace engine

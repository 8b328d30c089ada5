#pragma once
// Posts the kitchen's sound events on the objects they belong to.

#include <string_view>

namespace engine {
class Object;
}

namespace kitchen {

// The kitchen's side of the sound layer: events go on the given object, nothing without the
// sound manager.
class KitchenSounds {
public:
    static void Post(std::string_view eventName, const engine::Object& object);
    static void Stop(std::string_view eventName, const engine::Object& object);
};

}  // namespace kitchen

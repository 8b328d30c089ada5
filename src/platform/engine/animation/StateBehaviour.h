#pragma once
// Callbacks that run when an animator enters, stays in or leaves a state.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"

namespace engine {

class Animator;

// What an animator tells of the state of one layer.
struct AnimatorStateInfo {
    std::string_view name;  // the state's short name, kept by its controller
    int layer = 0;
    float speed = 1;           // the state's own speed
    float normalizedTime = 0;  // rounds of the clip played: 2.5 is halfway through the third
    float length = 0;          // of the clip, in seconds

    bool IsName(std::string_view state) const { return name == state; }
};

// A behaviour attached to animator states, from the controller file or in code. Each animator has
// its own instances of the behaviours its controller names.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    // Once a frame while the state plays, after its clip is posed.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

// The kinds of state behaviours that controller files may name, with their described fields.
class StateBehaviours {
public:
    template <class T>
    static void Register() {
        static_assert(std::is_base_of_v<StateBehaviour, T>);
        Add(TypeOf<T>(), [] {
            auto behaviour = std::make_unique<T>();
            void* fields = behaviour.get();
            return std::pair<std::unique_ptr<StateBehaviour>, void*>(std::move(behaviour), fields);
        });
    }
    static bool Known(std::string_view kind);
    // A new behaviour of the element's kind with the element's fields; throws a LoadError naming it.
    static std::unique_ptr<StateBehaviour> Create(const Node& element);

private:
    using Factory = std::function<std::pair<std::unique_ptr<StateBehaviour>, void*>()>;
    static void Add(const TypeInfo* type, Factory factory);
};

}  // namespace engine

// Registers a state behaviour under its class name, so that controller files can name it.
#define ENGINE_STATE_BEHAVIOUR(...)                                                           \
    [[maybe_unused]] static const bool ENGINE_TYPE_JOIN(registered_behaviour_, __COUNTER__) = \
        (::engine::StateBehaviours::Register<__VA_ARGS__>(), true)

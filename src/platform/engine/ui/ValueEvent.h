#pragma once
// Events that carry a value, such as a slider's number, with calls wired in scene files.
//
//     <onValueChanged target="/Options" call="Options.SetVolume"/>          the value is the argument
//     <onValueChanged target="/Options" call="Options.SetMuted" arg="true"/>  a fixed argument

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneEvent.h"

namespace engine {

// The wired calls of a value event; each takes the event's value or the argument written in the file.
class WiredValueCalls {
public:
    struct Call {
        SceneEvent::Call call;
        bool takesValue = false;
    };

    const std::vector<Call>& Wired() const { return calls_; }
    size_t WiredCount() const { return calls_.size(); }
    // Reads one element; `valueKind` is the argument kind the event's value can fill.
    void Read(const Node& element, const ReadContext& parent, CallArgument::Kind valueKind);
    void Write(std::string_view tag, Node& parent) const;
    void Invoke(const CallArgument& value) const;

private:
    std::vector<Call> calls_;
};

// An event with one argument of type T (bool, int, float or text; others reach only fixed-argument calls).
template <class T>
class ValueEvent {
public:
    template <class O>
    void AddListener(O* owner, void (O::*method)(T)) {
        listeners_.Add(owner, method);
    }
    template <class O>
    void RemoveListener(O* owner, void (O::*method)(T)) {
        listeners_.Remove(owner, method);
    }
    int AddListener(std::function<void(T)> call, const std::shared_ptr<Life>& life = nullptr) {
        return listeners_.Add(std::move(call), life);
    }
    void RemoveListener(int id) { listeners_.Remove(id); }
    // Removes the listeners added in code; the wired calls stay.
    void RemoveAllListeners() { listeners_.RemoveAll(); }
    size_t WiredCount() const { return wired_.WiredCount(); }
    size_t ListenerCount() const { return listeners_.Count(); }

    void Invoke(T value) {
        wired_.Invoke(ToArgument(value));
        listeners_.Raise(value);
    }

    static void ReadElement(ValueEvent& event, const Node& element, const ReadContext& context) {
        event.wired_.Read(element, context, ValueKind());
    }
    static void WriteElements(const ValueEvent& event, std::string_view tag, Node& parent) {
        event.wired_.Write(tag, parent);
    }

private:
    static constexpr CallArgument::Kind ValueKind() {
        if constexpr (std::is_same_v<T, bool>)
            return CallArgument::Kind::Bool;
        else if constexpr (std::is_arithmetic_v<T>)
            return CallArgument::Kind::Number;
        else if constexpr (std::is_same_v<T, std::string>)
            return CallArgument::Kind::Text;
        else
            return CallArgument::Kind::None;
    }
    static CallArgument ToArgument(const T& value) {
        CallArgument argument;
        argument.kind = ValueKind();
        if constexpr (std::is_same_v<T, bool>)
            argument.boolean = value;
        else if constexpr (std::is_arithmetic_v<T>)
            argument.number = static_cast<double>(value);
        else if constexpr (std::is_same_v<T, std::string>)
            argument.text = value;
        return argument;
    }

    WiredValueCalls wired_;
    Event<T> listeners_;
};

}  // namespace engine

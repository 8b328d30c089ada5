#pragma once
// Events wired in scene files: calls of operations by name, plus listeners added in code.
//
//     <Button><onClick target="/MenuCanvas" call="MenuSystem.GoBack" arg="0.5"/></Button>

#include <functional>
#include <string>
#include <vector>

#include "Event.h"
#include "Fields.h"

namespace engine {

// A parameterless event whose scene-wired calls survive RemoveAllListeners.
class SceneEvent {
public:
    // One call set in a file: an operation of a component kind (or "Object.SetActive") on a target.
    struct Call {
        Ref<Object> target;
        const TypeInfo* type = nullptr;  // null for the object's own SetActive
        const OperationInfo* operation = nullptr;
        CallArgument argument;
        std::string text;  // as written, for the tree and for saving
    };

    template <class T>
    void AddListener(T* owner, void (T::*method)()) {
        listeners_.Add(owner, method);
    }
    template <class T>
    void RemoveListener(T* owner, void (T::*method)()) {
        listeners_.Remove(owner, method);
    }
    int AddListener(std::function<void()> call, const std::shared_ptr<Life>& life = nullptr) {
        return listeners_.Add(std::move(call), life);
    }
    void RemoveListener(int id) { listeners_.Remove(id); }
    // Removes the listeners added in code; the wired calls stay.
    void RemoveAllListeners() { listeners_.RemoveAll(); }
    void Invoke();
    size_t WiredCount() const { return calls_.size(); }
    size_t ListenerCount() const { return listeners_.Count(); }
    const std::vector<Call>& Wired() const { return calls_; }
    void AddWired(Call call) { calls_.push_back(std::move(call)); }

    static void ReadElement(SceneEvent& event, const Node& element, const ReadContext& context);
    static void WriteElements(const SceneEvent& event, std::string_view tag, Node& parent);

private:
    std::vector<Call> calls_;
    Event<> listeners_;
};

// Calls an operation named "Kind.Operation" (or "Object.SetActive") on a target object now.
void CallByName(Object& target, const TypeInfo* type, const OperationInfo* operation, const CallArgument& argument);
// Looks up "Kind.Operation" and reads its argument text; throws a LoadError naming the element.
SceneEvent::Call ParseCall(const Node& element, std::string_view call, const std::string* argumentText,
                           const ReadContext& parent);

}  // namespace engine

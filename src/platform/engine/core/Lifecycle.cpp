#include "Lifecycle.h"

#include <algorithm>
#include <vector>

#include "Component.h"
#include "Fields.h"
#include "Log.h"
#include "Object.h"

namespace engine {

namespace {

int OrderOf(const Component& component) {
    return component.Type() ? component.Type()->executionOrder : 0;
}

// Components in the order they update: by execution order, then by when they were enabled.
class UpdateList {
public:
    void Add(Component* component) {
        auto at = std::upper_bound(entries_.begin(), entries_.end(), OrderOf(*component),
                                   [](int order, const Entry& entry) { return order < entry.order; });
        entries_.insert(at, Entry{component, component->LifeFlag(), OrderOf(*component)});
    }
    void Remove(Component* component) {
        for (auto& entry : entries_)
            if (entry.component == component) entry.component = nullptr;
        dirty_ = true;
    }
    // Visits each live entry; an entry whose visit returns false leaves the list.
    template <class F>
    void ForEach(F&& visit) {
        // Entries added while updating wait for the next frame.
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& entry = entries_[i];
            if (!entry.component || !entry.life->alive) {
                dirty_ = true;
                continue;
            }
            if (!visit(*entry.component)) {
                entry.component = nullptr;
                dirty_ = true;
            }
        }
        if (!dirty_) return;
        std::erase_if(entries_, [](const Entry& entry) { return !entry.component || !entry.life->alive; });
        dirty_ = false;
    }
    size_t Size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        Component* component;
        std::shared_ptr<Life> life;
        int order;
    };
    std::vector<Entry> entries_;
    bool dirty_ = false;
};

struct Pending {
    Component* component;
    std::shared_ptr<Life> life;
};

UpdateList updates;
std::vector<Pending> starts;
std::vector<Ref<Object>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;

void CallOnDestroy(Object& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) Lifecycle::Destroying(object.ComponentAt(i));
    for (size_t i = 0; i < object.ChildCount(); ++i) CallOnDestroy(object.Child(i));
}

}  // namespace

void Lifecycle::Guard(const Object* object, std::string_view what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::EngineError(fmt::format("{} in {}: {}", what, object ? object->Path() : std::string("?"), error.what()));
    } catch (...) {
        Log::EngineError(fmt::format("{} in {}: unknown error", what, object ? object->Path() : std::string("?")));
    }
}

void Lifecycle::Activate(Component& component) {
    Object& object = component.GetObject();
    if (component.destroyRequested_) return;
    if (!component.awoken_) {
        component.awoken_ = true;
        Guard(&object, "Awake", [&] { component.Awake(); });
        // One that deactivates itself while waking sees neither enable nor disable.
        if (!object.ActiveInHierarchy()) return;
    }
    if (!component.enabled_ || component.enabledCalled_) return;
    component.enabledCalled_ = true;
    Guard(&object, "OnEnable", [&] { component.OnEnable(); });
    if (!component.enabledCalled_) return;  // it disabled itself meanwhile
    if (component.updates_) updates.Add(&component);
    if (!component.started_) starts.push_back({&component, component.LifeFlag()});
}

void Lifecycle::Deactivate(Component& component) {
    Routines::StopAll(component);
    if (!component.enabledCalled_) return;
    component.enabledCalled_ = false;
    updates.Remove(&component);
    Guard(&component.GetObject(), "OnDisable", [&] { component.OnDisable(); });
}

void Lifecycle::EnableChanged(Component& component) {
    if (!component.GetObject().ActiveInHierarchy()) return;
    if (component.enabled_) {
        Activate(component);
        return;
    }
    if (!component.enabledCalled_) return;
    component.enabledCalled_ = false;
    updates.Remove(&component);
    Guard(&component.GetObject(), "OnDisable", [&] { component.OnDisable(); });
}

void Lifecycle::Destroying(Component& component) {
    Routines::StopAll(component);
    updates.Remove(&component);
    if (!component.awoken_) return;
    component.awoken_ = false;
    Guard(&component.GetObject(), "OnDestroy", [&] { component.OnDestroy(); });
}

void Lifecycle::RunStarts() {
    // Starts queued while starting run in the same pass, as their components were enabled now.
    for (size_t i = 0; i < starts.size(); ++i) {
        Pending pending = starts[i];
        if (!pending.life->alive || pending.component->started_) continue;
        Component& component = *pending.component;
        if (!component.ActiveAndEnabled()) continue;  // it gets its start at its next activation
        component.started_ = true;
        Guard(&component.GetObject(), "Start", [&] { component.Start(); });
    }
    starts.clear();
}

void Lifecycle::RunUpdates() {
    RunStarts();
    updates.ForEach([](Component& component) {
        if (!component.updates_) return false;
        if (!component.ActiveAndEnabled()) return true;
        Guard(&component.GetObject(), "Update", [&] { component.Update(); });
        return component.updates_;  // one that does not override Update leaves after its first frame
    });
}

void Lifecycle::QueueDestroy(Object& object) {
    if (object.DestroyRequested()) return;
    object.RequestDestroy();
    doomedObjects.emplace_back(&object);
}

void Lifecycle::QueueDestroy(Component& component) {
    if (component.destroyRequested_) return;
    doomedComponents.emplace_back(&component);
    component.destroyRequested_ = true;
}

void Lifecycle::RunDestruction() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        auto components = std::move(doomedComponents);
        doomedComponents.clear();
        for (auto& ref : components) {
            Component* component = ref.Get();
            if (!component) continue;
            Deactivate(*component);
            Destroying(*component);
            component->GetObject().RemoveDestroyedComponents();
        }
        auto objects = std::move(doomedObjects);
        doomedObjects.clear();
        // Disable everything first, then destroy, then free.
        for (auto& ref : objects)
            if (Object* object = ref.Get(); object && object->Parent()) object->RefreshActivity(false);
        for (auto& ref : objects)
            if (Object* object = ref.Get()) CallOnDestroy(*object);
        for (auto& ref : objects)
            if (Object* object = ref.Get()) object->Detach();  // the returned owner frees it here
    }
}

void Lifecycle::Clear() {
    updates.Clear();
    starts.clear();
    doomedObjects.clear();
    doomedComponents.clear();
}

size_t Lifecycle::UpdatingCount() {
    return updates.Size();
}

Component::~Component() {
    Kill();
}

void Component::Update() {
    updates_ = false;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Lifecycle::EnableChanged(*this);
}

bool Component::ActiveAndEnabled() const {
    return enabled_ && object_ && object_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    if (!ActiveAndEnabled() && !(object_ && object_->ActiveInHierarchy())) {
        Log::Warning("{}: cannot start a routine on an inactive object", object_ ? object_->Path() : "?");
        return {};
    }
    return Routines::Start(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(RoutineHandle& handle) {
    handle.Stop();
    handle = {};
}

void Component::StopRoutine(std::string_view name) {
    Routines::StopNamed(*this, name);
}

void Component::StopAllRoutines() {
    Routines::StopAll(*this);
}

void Destroy(Object& object) {
    Lifecycle::QueueDestroy(object);
}
void Destroy(Component& component) {
    Lifecycle::QueueDestroy(component);
}

}  // namespace engine

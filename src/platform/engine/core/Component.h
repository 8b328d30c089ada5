#pragma once
// The base of every behaviour on a scene object.

#include <string>
#include <string_view>

#include "Ref.h"
#include "Routine.h"

namespace engine {

class Object;
struct TypeInfo;

// A behaviour attached to an object. The engine calls its lifecycle hooks; it may run routines.
class Component : public Living {
public:
    Component() = default;
    ~Component() override;

    Object& GetObject() const { return *object_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy.
    bool ActiveAndEnabled() const;
    bool DestroyRequested() const { return destroyRequested_; }
    // The described kind of this component.
    const TypeInfo* Type() const { return type_; }
    void SetType(const TypeInfo* type) { type_ = type; }

    // Routines run until stopped, until this object is deactivated, or until this component goes.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(RoutineHandle& handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Calls a described operation of this component by name after a delay in scaled seconds.
    void CallLater(std::string_view operation, float delay);
    void CancelCall(std::string_view operation);
    bool IsCallPending(std::string_view operation) const;

    // Engine internals: the routine runner keeps count, so that stopping none costs nothing.
    int RoutineCount() const { return routines_; }
    void CountRoutine(int change) { routines_ += change; }

protected:
    // Lifecycle, in the order the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component that does not override Update leaves the update list after its first frame.
    virtual void Update();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Scene;
    friend class Lifecycle;
    friend class Routines;

    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool updates_ = true;
    int routines_ = 0;  // routines running for this component, so stopping none costs nothing
    bool destroyRequested_ = false;
};

// Queues an object or component for destruction at the end of the frame.
void Destroy(Object& object);
void Destroy(Component& component);

}  // namespace engine

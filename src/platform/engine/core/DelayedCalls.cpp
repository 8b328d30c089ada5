/*
 * Runs described operations of components by name once their due time has come. The Component
 * methods at the end forward to one list shared by all components: Add queues a call, Step runs
 * those that are due. Cancelled and finished calls are only marked, and Step erases them after its
 * pass.
 */
#include "DelayedCalls.h"

#include <string>
#include <vector>

#include "Component.h"
#include "Fields.h"
#include "Lifecycle.h"
#include "Log.h"
#include "Object.h"
#include "Time.h"

namespace engine {

namespace {

struct Call {
    // May be followed only while life->alive holds; the shared flag stays readable after the
    // component is gone.
    Component* owner;
    std::shared_ptr<Life> life;
    std::string operation;
    double due;
    bool cancelled = false;
};

std::vector<Call> calls;

}  // namespace

void DelayedCalls::Add(Component& owner, std::string_view operation, float delay) {
    const TypeInfo* type = owner.Type();
    // Step uses the result of the same lookup without a check, so an unknown name is refused here.
    if (!type || !type->FindOperation(operation)) {
        Log::Error("{}: no operation {} to call later", owner.GetObject().Path(), operation);
        return;
    }
    calls.push_back({&owner, owner.LifeFlag(), std::string(operation), Time::Now() + delay});
}

void DelayedCalls::Cancel(const Component& owner, std::string_view operation) {
    // An empty name cancels every call of this owner.
    for (auto& call : calls)
        if (call.owner == &owner && (operation.empty() || call.operation == operation)) call.cancelled = true;
}

bool DelayedCalls::Pending(const Component& owner, std::string_view operation) {
    for (const auto& call : calls)
        if (call.owner == &owner && !call.cancelled && call.life->alive && call.operation == operation) return true;
    return false;
}

void DelayedCalls::Step() {
    if (calls.empty()) return;
    // Calls queued by an operation during this pass lie beyond count and wait for the next Step,
    // even with no delay.
    const size_t count = calls.size();
    for (size_t i = 0; i < count; ++i) {
        if (calls[i].cancelled || !calls[i].life->alive || Time::Now() < calls[i].due) continue;
        // Marked before it runs, so the operation no longer counts as pending inside itself and
        // may queue itself again.
        calls[i].cancelled = true;
        Component* owner = calls[i].owner;
        const OperationInfo* operation = owner->Type()->FindOperation(calls[i].operation);
        Lifecycle::Guard(&owner->GetObject(), calls[i].operation,
                         [&] { operation->invoke(owner->Type()->castComponent(*owner), CallArgument{}); });
    }
    std::erase_if(calls, [](const Call& call) { return call.cancelled || !call.life->alive; });
}

void DelayedCalls::Clear() {
    calls.clear();
}

void Component::CallLater(std::string_view operation, float delay) {
    DelayedCalls::Add(*this, operation, delay);
}
void Component::CancelCall(std::string_view operation) {
    DelayedCalls::Cancel(*this, operation);
}
bool Component::IsCallPending(std::string_view operation) const {
    return DelayedCalls::Pending(*this, operation);
}

}  // namespace engine

/*
 * Reads, writes and runs the calls wired to a value event. For each element Read settles whether
 * the call takes the event's value, through TakesValue, or is a fixed one, through ParseCall. The
 * choice is kept in takesValue, which Write and Invoke both follow.
 */
#include "ValueEvent.h"

#include "engine/core/Object.h"

namespace engine {

namespace {

constexpr std::string_view kObjectSetActive = "Object.SetActive";

// A call written without an argument, to an operation that takes the event's value.
bool TakesValue(std::string_view call, const std::string* argument, CallArgument::Kind valueKind,
                SceneEvent::Call& parsed) {
    // An argument written in the file wins, and an event whose value has no kind can make fixed
    // calls only.
    if (argument || valueKind == CallArgument::Kind::None) return false;
    const size_t dot = call.find('.');
    if (dot == std::string_view::npos) return false;
    // Settled by name alone, before the type lookup, so `type` and `operation` are left unset.
    if (call == kObjectSetActive) {
        // A toggle may show or hide an object directly.
        if (valueKind != CallArgument::Kind::Bool) return false;
        parsed.argument.kind = valueKind;
        parsed.text = call;
        return true;
    }
    const TypeInfo* type = Types::Find(call.substr(0, dot));
    const OperationInfo* operation = type ? type->FindOperation(call.substr(dot + 1)) : nullptr;
    // The kinds must match exactly. A mismatch is no error yet, as Read then hands the call to
    // ParseCall.
    if (!operation || operation->argument != valueKind) return false;
    parsed.type = type;
    parsed.operation = operation;
    parsed.argument.kind = valueKind;
    parsed.text = call;
    return true;
}

}  // namespace

void WiredValueCalls::Read(const Node& element, const ReadContext& parent, CallArgument::Kind valueKind) {
    ReadContext context = parent;
    context.node = &element;
    for (const auto& [key, value] : element.attributes)
        if (key != "target" && key != "call" && key != "arg")
            context.Fail(fmt::format("a wired call has no attribute \"{}\"", key));
    const std::string* call = element.Attribute("call");
    if (!call) context.Fail("a wired call needs call=\"Kind.Operation\"");
    const std::string* argument = element.Attribute("arg");
    Call wired;
    wired.takesValue = TakesValue(*call, argument, valueKind, wired.call);
    if (!wired.takesValue) wired.call = ParseCall(element, *call, argument, context);
    calls_.push_back(std::move(wired));
    // The callbacks hold an index because later reads may grow calls_ and move its elements. The
    // call is stored first, so a path resolved at once finds its place. They also hold `this`, so
    // this object must stay where it is until the paths are resolved.
    const size_t index = calls_.size() - 1;
    const std::string* target = element.Attribute("target");
    ResolveObjectPath(context, target ? *target : std::string("."),
                      [this, index](Object* found) { calls_[index].call.target = found; });
    if (calls_.back().call.argument.kind == CallArgument::Kind::Object && argument)
        ResolveObjectPath(context, *argument,
                          [this, index](Object* found) { calls_[index].call.argument.object = found; });
}

void WiredValueCalls::Write(std::string_view tag, Node& parent) const {
    for (const auto& wired : calls_) {
        if (!wired.takesValue) {
            SceneEvent fixed;
            fixed.AddWired(wired.call);
            SceneEvent::WriteElements(fixed, tag, parent);
            continue;
        }
        Node element;
        element.tag = tag;
        if (wired.call.target) element.SetAttribute("target", detail::FormatObjectRef(wired.call.target.Get()));
        // No `arg` is written, which is what lets TakesValue accept the call when it is read back.
        element.SetAttribute("call", wired.call.text);
        parent.children.push_back(std::move(element));
    }
}

void WiredValueCalls::Invoke(const CallArgument& value) const {
    // A call may add or drop wiring; work on a copy.
    std::vector<Call> calls = calls_;
    for (const auto& wired : calls) {
        if (!wired.call.target) continue;
        CallByName(*wired.call.target, wired.call.type, wired.call.operation,
                   wired.takesValue ? value : wired.call.argument);
    }
}

}  // namespace engine

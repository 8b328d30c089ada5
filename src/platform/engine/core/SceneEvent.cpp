/*
 * Turns wired call elements into Call records, runs them and writes them back. Reading resolves
 * the component type and operation at once, so a misspelt name fails the load, while target and
 * argument objects are filled in through callbacks that find their record by index. Invoke runs
 * the wired calls in order and then the listeners added in code. A Call with a null type stands
 * for the object's own SetActive, and every path that makes or runs calls keeps to that.
 */
#include "SceneEvent.h"

#include "Lifecycle.h"
#include "Log.h"
#include "Object.h"

namespace engine {

namespace {

constexpr std::string_view kObjectKind = "Object";
constexpr std::string_view kSetActive = "SetActive";

// Depends on Fail throwing: the cases below dereference text without checking it again.
CallArgument ParseArgument(CallArgument::Kind kind, const std::string* text, const ReadContext& context) {
    CallArgument argument;
    argument.kind = kind;
    if (kind == CallArgument::Kind::None) {
        if (text) context.Fail("this operation takes no argument");
        return argument;
    }
    if (!text) context.Fail("this operation needs an argument (arg)");
    switch (kind) {
        case CallArgument::Kind::Bool:
            if (!text::ParseBool(*text, argument.boolean)) context.Fail("arg must be true or false");
            break;
        case CallArgument::Kind::Number:
            if (!text::ParseFloat(*text, argument.number)) context.Fail("arg must be a number");
            break;
        case CallArgument::Kind::Text: argument.text = *text; break;
        // Text alone cannot give the object, so ReadElement resolves it and fills it in.
        case CallArgument::Kind::Object:
        case CallArgument::Kind::None: break;
    }
    return argument;
}

}  // namespace

// Looks the component up at call time, so a target without that component logs an error and skips
// the call rather than stopping the caller.
void CallByName(Object& target, const TypeInfo* type, const OperationInfo* operation, const CallArgument& argument) {
    if (!type) {
        target.SetActive(argument.boolean);
        return;
    }
    Component* component = FindComponentOfType(target, *type);
    if (!component) {
        Log::Error("SceneEvent: {} has no {} for {}", target.Path(), type->name, operation->name);
        return;
    }
    Lifecycle::Guard(&target, type->name + "." + operation->name,
                     [&] { operation->invoke(type->castComponent(*component), argument); });
}

// Splits at the first dot: "MenuSystem.GoBack" gives kind "MenuSystem" and operation "GoBack",
// while "A.B.C" would look for an operation "B.C" on A.
SceneEvent::Call ParseCall(const Node& element, std::string_view call, const std::string* argumentText,
                           const ReadContext& parent) {
    // A copy, so that failures name this element while the caller's context keeps its own node.
    ReadContext context = parent;
    context.node = &element;
    SceneEvent::Call parsed;
    parsed.text = call;
    size_t dot = call.find('.');
    if (dot == std::string_view::npos) context.Fail(fmt::format("call \"{}\" must be Kind.Operation", call));
    std::string_view kind = call.substr(0, dot), name = call.substr(dot + 1);
    // Checked before the type lookup; type and operation stay null, which CallByName takes as
    // SetActive.
    if (kind == kObjectKind && name == kSetActive) {
        parsed.argument = ParseArgument(CallArgument::Kind::Bool, argumentText, context);
        return parsed;
    }
    parsed.type = Types::Find(kind);
    if (!parsed.type) context.Fail(fmt::format("unknown component \"{}\"", kind));
    parsed.operation = parsed.type->FindOperation(name);
    if (!parsed.operation) context.Fail(fmt::format("{} has no operation \"{}\"", kind, name));
    // Only the presence of the argument is checked here; its object reference stays empty until
    // the path is resolved.
    if (parsed.operation->argument == CallArgument::Kind::Object) {
        if (!argumentText) context.Fail("this operation needs an object (arg)");
        parsed.argument.kind = CallArgument::Kind::Object;
        return parsed;
    }
    parsed.argument = ParseArgument(parsed.operation->argument, argumentText, context);
    return parsed;
}

void SceneEvent::Invoke() {
    for (size_t i = 0; i < calls_.size(); ++i) {
        // Copied because the called operation may add wired calls and reallocate the vector. The
        // size is read again each round, so a call added meanwhile also runs in this pass.
        Call call = calls_[i];
        // A target that was never found or has since gone is skipped, and the remaining calls
        // still run.
        if (!call.target) continue;
        CallByName(*call.target, call.type, call.operation, call.argument);
    }
    listeners_.Raise();
}

// Appends one call per element, so two onClick elements become calls 0 and 1 and run in that
// order. The event must stay at the same address until its path callbacks have run, since they
// hold a pointer to it.
void SceneEvent::ReadElement(SceneEvent& event, const Node& element, const ReadContext& context) {
    for (const auto& [key, value] : element.attributes)
        if (key != "target" && key != "call" && key != "arg")
            context.Fail(fmt::format("a wired call has no attribute \"{}\"", key));
    const std::string* call = element.Attribute("call");
    if (!call) context.Fail("a wired call needs call=\"Kind.Operation\"");
    const std::string* target = element.Attribute("target");
    const std::string* argument = element.Attribute("arg");
    event.calls_.push_back(ParseCall(element, *call, argument, context));
    // The callbacks keep an index, not a pointer to the call, because a later push_back may move
    // the records.
    const size_t index = event.calls_.size() - 1;
    SceneEvent* owner = &event;
    ResolveObjectPath(context, target ? *target : std::string("."),
                      [owner, index](Object* found) { owner->calls_[index].target = found; });
    if (event.calls_.back().argument.kind == CallArgument::Kind::Object && argument)
        ResolveObjectPath(context, *argument,
                          [owner, index](Object* found) { owner->calls_[index].argument.object = found; });
}

// Writes the call name from the text kept at parsing, but formats arguments from their parsed
// values and object paths from the objects' current references.
void SceneEvent::WriteElements(const SceneEvent& event, std::string_view tag, Node& parent) {
    for (const auto& call : event.calls_) {
        Node element;
        element.tag = tag;
        if (call.target) element.SetAttribute("target", detail::FormatObjectRef(call.target.Get()));
        element.SetAttribute("call", call.text);
        switch (call.argument.kind) {
            case CallArgument::Kind::Bool: element.SetAttribute("arg", call.argument.boolean ? "true" : "false"); break;
            case CallArgument::Kind::Number:
                element.SetAttribute("arg", text::FormatFloat(call.argument.number));
                break;
            case CallArgument::Kind::Text: element.SetAttribute("arg", call.argument.text); break;
            case CallArgument::Kind::Object:
                if (call.argument.object)
                    element.SetAttribute("arg", detail::FormatObjectRef(call.argument.object.Get()));
                break;
            case CallArgument::Kind::None: break;
        }
        parent.children.push_back(std::move(element));
    }
}

}  // namespace engine

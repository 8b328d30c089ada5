/*
 * Turns a Controller node tree into shared, read-only controller data, throwing a LoadError that
 * carries the offending node as soon as something does not fit. Names become indices while
 * reading, which fixes the order: Parse reads the parameters before the layers, and ParseLayer
 * reads a layer's states before the transitions, so a name can be looked up when a condition or
 * transition refers to it. Load puts a cache keyed by path in front of this; Parse itself does not
 * touch the cache.
 */
#include "AnimatorController.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "AnimationAssets.h"
#include "StateBehaviour.h"

namespace engine {

namespace {

// Each entry shares ownership, so a controller lives at least until ClearCache. The transparent
// comparator lets Load search with a string_view without building a string.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;

using Controller = AnimatorController;
using Test = Controller::Condition::Test;

[[noreturn]] void Fail(const Node& node, const std::string& message) {
    throw LoadError(node, message);
}

const std::string& Require(const Node& node, std::string_view attribute) {
    const std::string* value = node.Attribute(attribute);
    if (!value) Fail(node, fmt::format("<{}> needs {}=", node.tag, attribute));
    return *value;
}

float Number(const Node& node, std::string_view attribute, const std::string& text) {
    double value = 0;
    if (!text::ParseFloat(text, value)) Fail(node, fmt::format("{}=\"{}\" is not a number", attribute, text));
    return static_cast<float>(value);
}

// Makes a misspelt attribute fail the load instead of leaving a default silently in place; an
// empty list allows no attributes at all.
void RejectUnknown(const Node& node, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : node.attributes)
        if (std::find(known.begin(), known.end(), key) == known.end())
            Fail(node, fmt::format("<{}> has no attribute \"{}\"", node.tag, key));
}

// Leaves type untouched and returns false for other tags, which is how Parse tells parameters from
// layers in both of its passes.
bool ParameterElement(const Node& node, Controller::ParameterType& type) {
    static constexpr std::pair<std::string_view, Controller::ParameterType> kTags[] = {
        {"Bool", Controller::ParameterType::Bool},
        {"Int", Controller::ParameterType::Int},
        {"Float", Controller::ParameterType::Float},
        {"Trigger", Controller::ParameterType::Trigger}};
    for (const auto& [tag, kind] : kTags)
        if (node.tag == tag) {
            type = kind;
            return true;
        }
    return false;
}

Controller::Parameter ParseParameter(const Node& node, Controller::ParameterType type) {
    RejectUnknown(node, {"name", "value"});
    Controller::Parameter parameter;
    parameter.name = Require(node, "name");
    parameter.type = type;
    const std::string* value = node.Attribute("value");
    if (!value) return parameter;
    if (type == Controller::ParameterType::Bool || type == Controller::ParameterType::Trigger) {
        bool flag = false;
        if (!text::ParseBool(*value, flag)) Fail(node, "value= is true or false");
        parameter.value = flag ? 1.0f : 0.0f;
    } else {
        parameter.value = Number(node, "value", *value);
        // Drops the fraction toward zero, so 2.7 starts as 2 and -1.5 as -1.
        if (type == Controller::ParameterType::Int) parameter.value = std::trunc(parameter.value);
    }
    return parameter;
}

// Resolves the parameter to its index and checks that the test suits its type. The index stays
// right because Parse has finished adding parameters before any condition is read.
Controller::Condition ParseCondition(const Controller& controller, const Node& node) {
    RejectUnknown(node, {"param", "is", "greater", "less", "equals", "notEquals"});
    Controller::Condition condition;
    const std::string& name = Require(node, "param");
    condition.parameter = controller.FindParameter(name);
    if (condition.parameter < 0) Fail(node, fmt::format("unknown parameter \"{}\"", name));
    const auto type = controller.parameters[static_cast<size_t>(condition.parameter)].type;
    const bool numeric = type == Controller::ParameterType::Int || type == Controller::ParameterType::Float;
    static constexpr std::pair<std::string_view, Test> kComparisons[] = {
        {"greater", Test::Greater}, {"less", Test::Less}, {"equals", Test::Equals}, {"notEquals", Test::NotEquals}};
    for (const auto& [attribute, test] : kComparisons)
        if (const std::string* value = node.Attribute(attribute)) {
            if (!numeric) Fail(node, fmt::format("\"{}\" is not a number parameter", name));
            condition.test = test;
            condition.threshold = Number(node, attribute, *value);
            return condition;
        }
    // A number has no true or false test, so falling through to the default Test::True is refused
    // here.
    if (numeric) Fail(node, fmt::format("a test of \"{}\" needs greater=, less=, equals= or notEquals=", name));
    // Without is= the test stays Test::True, so naming a flag or trigger alone asks for it to be
    // set.
    if (const std::string* is = node.Attribute("is")) {
        bool flag = true;
        if (!text::ParseBool(*is, flag)) Fail(node, "is= is true or false");
        if (!flag && type == Controller::ParameterType::Trigger) Fail(node, "a trigger is tested only for being set");
        condition.test = flag ? Test::True : Test::False;
    }
    return condition;
}

// Transitions name their target states, so they are read once every state of the layer is known.
Controller::Transition ParseTransition(const Controller& controller, const Controller::Layer& layer, const Node& node) {
    RejectUnknown(node, {"to", "exitTime", "toSelf"});
    Controller::Transition transition;
    const std::string& to = Require(node, "to");
    transition.to = layer.Find(to);
    if (transition.to < 0) Fail(node, fmt::format("layer {} has no state \"{}\"", layer.name, to));
    if (const std::string* exit = node.Attribute("exitTime")) transition.exitTime = Number(node, "exitTime", *exit);
    if (const std::string* self = node.Attribute("toSelf"); self && !text::ParseBool(*self, transition.toSelf))
        Fail(node, "toSelf= is true or false");
    for (const Node& child : node.children) {
        if (child.tag != "If") Fail(child, fmt::format("a transition holds <If> conditions, not <{}>", child.tag));
        transition.conditions.push_back(ParseCondition(controller, child));
    }
    // With neither, nothing would say when to leave. An exitTime of 0 counts as given, because the
    // optional is tested for presence, not for its value.
    if (transition.conditions.empty() && !transition.exitTime)
        Fail(node, "a transition needs an exit time or at least one <If>");
    return transition;
}

void ParseBehaviour(const Node& node) {
    if (!StateBehaviours::Known(node.tag))
        Fail(node, fmt::format("a state holds <Transition> and state behaviours, not <{}>", node.tag));
    StateBehaviours::Create(node);  // reads its fields now, so that a bad one fails the load
}

Controller::State ParseState(const Node& node) {
    RejectUnknown(node, {"name", "clip", "speed"});
    Controller::State state;
    state.name = Require(node, "name");
    if (const std::string* clip = node.Attribute("clip")) {
        // A clip's own error points into the clip's data; throwing again from here points at the
        // state that asked for the clip and adds its path.
        try {
            state.clip = AnimationClip::Load(*clip);
        } catch (const LoadError& error) {
            Fail(node, fmt::format("clip \"{}\": {}", *clip, error.what()));
        }
    }
    if (const std::string* speed = node.Attribute("speed")) state.speed = Number(node, "speed", *speed);
    for (const Node& child : node.children) {
        // ParseLayer reads these later, when the names of their targets can be resolved.
        if (child.tag == "Transition") continue;
        if (child.tag == "Clip") {
            state.clip = AnimationClip::Parse(child, state.name);
            continue;
        }
        ParseBehaviour(child);
        // A copy of the node is kept, since the tree Load reads is released when it returns.
        state.behaviours.push_back(child);
    }
    return state;
}

// Goes over the children twice: once to collect the states and reject foreign tags, then again for
// transitions, which may lead to a state further down.
Controller::Layer ParseLayer(const Controller& controller, const Node& node) {
    RejectUnknown(node, {"name", "default"});
    Controller::Layer layer;
    const std::string* name = node.Attribute("name");
    // This layer is not in the list yet, so the size equals its index: an unnamed first layer
    // becomes "Layer 0".
    layer.name = name ? *name : fmt::format("Layer {}", controller.layers.size());
    for (const Node& child : node.children) {
        if (child.tag == "State") {
            // Find returns the first match, so a second state of the same name could not be
            // reached by name.
            if (layer.Find(Require(child, "name")) >= 0)
                Fail(child, fmt::format("a second state \"{}\"", Require(child, "name")));
            layer.states.push_back(ParseState(child));
        } else if (child.tag != "AnyState") {
            Fail(child, fmt::format("a layer holds <State> and <AnyState>, not <{}>", child.tag));
        }
    }
    if (layer.states.empty()) Fail(node, "a layer needs at least one <State>");
    size_t index = 0;
    for (const Node& child : node.children) {
        const bool any = child.tag == "AnyState";
        // index moves on for State elements alone and so follows the order in which they were
        // pushed: for State, AnyState, State the last one gets states[1]. Several AnyState
        // elements add to one shared list.
        auto& transitions = any ? layer.anyState : layer.states[index++].transitions;
        for (const Node& element : child.children) {
            // Other children of a state were dealt with by ParseState; those of AnyState have had
            // no such check, so strays among them fail here.
            if (element.tag == "Transition")
                transitions.push_back(ParseTransition(controller, layer, element));
            else if (any)
                Fail(element, fmt::format("<AnyState> holds <Transition> elements, not <{}>", element.tag));
        }
    }
    // Without default= the layer starts in state 0, the first one listed.
    if (const std::string* initial = node.Attribute("default")) {
        layer.defaultState = layer.Find(*initial);
        if (layer.defaultState < 0) Fail(node, fmt::format("no state \"{}\" to start in", *initial));
    }
    return layer;
}

}  // namespace

int AnimatorController::Layer::Find(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameter) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameter) return static_cast<int>(i);
    return -1;
}

const AnimationClip* AnimatorController::FirstClip() const {
    for (const auto& layer : layers)
        for (const auto& state : layer.states)
            if (state.clip) return state.clip.get();
    return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const Node& node, std::string name) {
    if (node.tag != "Controller")
        Fail(node, fmt::format("an animator controller is a <Controller>, not <{}>", node.tag));
    RejectUnknown(node, {});
    auto controller = std::make_shared<AnimatorController>();
    controller->name = std::move(name);
    // Parameters may stand anywhere among the children, even after a layer that tests them,
    // because this pass takes them all first.
    for (const Node& child : node.children) {
        ParameterType type{};
        if (!ParameterElement(child, type)) continue;
        if (controller->FindParameter(Require(child, "name")) >= 0)
            Fail(child, fmt::format("a second parameter \"{}\"", Require(child, "name")));
        controller->parameters.push_back(ParseParameter(child, type));
    }
    for (const Node& child : node.children) {
        ParameterType type{};
        if (ParameterElement(child, type)) continue;
        if (child.tag != "Layer")
            Fail(child, fmt::format("a controller holds parameters and <Layer>s, not <{}>", child.tag));
        controller->layers.push_back(ParseLayer(*controller, child));
    }
    if (controller->layers.empty()) Fail(node, "a controller needs at least one <Layer>");
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    if (auto found = cache.find(path); found != cache.end()) return found->second;
    Node root = ReadAnimationFile(path, "animator controller");
    // A throw here or in the read above skips the emplace, so a failed load is not remembered and
    // the next call reads the file again.
    auto controller = Parse(root, std::string(path));
    cache.emplace(std::string(path), controller);
    return controller;
}

// Controllers still held elsewhere stay alive through their shared pointers; the next Load of a
// path reads it afresh and yields a separate object.
void AnimatorController::ClearCache() {
    cache.clear();
}

}  // namespace engine

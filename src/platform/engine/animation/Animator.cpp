/*
 * Plays animator controllers on their objects. StepAll advances each enabled animator once per
 * animation phase; each layer then fires the key-frame calls of the time that passed, looks for a
 * transition and poses the object. The controller is shared, constant data, while parameter
 * values, current states and attached behaviours belong to the animator. Binding sizes the
 * per-layer data to the controller and must come before any write to it. Calls and behaviours run
 * other code in the middle of a step, which may enable animators, play states or change the
 * controller, so lists are walked by index and state is read again afterwards.
 */
#include "Animator.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

using ParameterType = AnimatorController::ParameterType;
using Test = AnimatorController::Condition::Test;

constexpr float kNoClipLength = 1;
constexpr float kExitTolerance = 1e-5f;  // so that whole frames add up to a whole round  // a state without a clip
                                         // counts its time in rounds of a second

// The enabled animators, in the order they were enabled; emptied slots are dropped between steps.
std::vector<Animator*> running;
// Above zero while StepAll walks the list. Compact then leaves the emptied slots alone, because
// erasing one would shift the animators behind it and the loop would pass over one of them.
int stepping = 0;

void Compact() {
    if (stepping == 0) std::erase(running, nullptr);
}

// Values of each kind are stored as floats, with false and true as 0 and 1, so one set of
// comparisons serves all of them.
bool Passes(Test test, float value, float threshold) {
    switch (test) {
        case Test::True: return value != 0;
        case Test::False: return value == 0;
        case Test::Greater: return value > threshold;
        case Test::Less: return value < threshold;
        case Test::Equals: return value == threshold;
        case Test::NotEquals: return value != threshold;
    }
    return false;
}

}  // namespace

ENGINE_TYPE(Animator);

void Animator::Describe(Fields<Animator>& fields) {
    fields("controller", &Animator::controller)("speed", &Animator::speed);
    fields("unscaledTime", &Animator::unscaledTime)("keepStateOnDisable", &Animator::keepStateOnDisable);
    fields.Call("SetTrigger", &Animator::SetTrigger).Call("ResetTrigger", &Animator::ResetTrigger);
    // Play is overloaded; the cast picks the form that takes only a state name, the one a scene
    // event can call.
    fields.Call("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play));
}

void Animator::Install() {
    Engine::AddStep(Phase::Animation, "animators", &Animator::StepAll);
}

void Animator::StepAll() {
    ++stepping;
    // The size is read each round and the access is by index, because a callback may enable an
    // animator and so grow the vector. An animator added this way is still stepped in this pass.
    for (size_t i = 0; i < running.size(); ++i) {
        Animator* animator = running[i];
        if (!animator) continue;
        const float delta = animator->unscaledTime ? Time::UnscaledDelta() : Time::Delta();
        Lifecycle::Guard(&animator->GetObject(), "Animator",
                         [animator, delta] { animator->Advance(delta * animator->speed); });
    }
    --stepping;
    Compact();
}

void Animator::Awake() {
    EnsureBound();
}

// Binding waits for the first use, so that components woken before this one may already set values.
void Animator::EnsureBound() {
    if (!bound_) Bind();
}

// The first enabling keeps values that were set before it. A later one puts parameters back to
// their defaults and starts the layers over, unless keepStateOnDisable is set.
void Animator::OnEnable() {
    if (wasEnabled_ && !keepStateOnDisable) ResetValues();
    wasEnabled_ = true;
    running.push_back(this);
}

// Empties the slot instead of erasing it, so an animator disabled during a step is skipped for the
// rest of that pass.
void Animator::OnDisable() {
    std::replace(running.begin(), running.end(), this, static_cast<Animator*>(nullptr));
    Compact();
}

// Makes sure that no pointer to this animator stays in the list; when it was already disabled,
// nothing is found and nothing changes.
void Animator::OnDestroy() {
    OnDisable();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> next) {
    controller.asset = std::move(next);
    controller.path = controller.asset ? controller.asset->name : std::string();
    Bind();
}

// Starts over with the current controller. Behaviours attached by code stay, while those made from
// the controller's data are built anew.
void Animator::Bind() {
    bound_ = true;
    // These entries hold plain pointers into fromController_, so they go before the objects they
    // point to.
    std::erase_if(behaviours_, [](const Attached& attached) { return attached.fromController; });
    fromController_.clear();
    ResetValues();
    const AnimatorController* data = Controller();
    if (!data) return;
    for (size_t layer = 0; layer < data->layers.size(); ++layer) {
        const auto& states = data->layers[layer].states;
        for (size_t state = 0; state < states.size(); ++state)
            for (const Node& element : states[state].behaviours) {
                fromController_.push_back(StateBehaviours::Create(element));
                behaviours_.push_back(
                    {static_cast<int>(layer), static_cast<int>(state), fromController_.back().get(), nullptr, true});
            }
    }
}

// Leaves each layer without a current state, so the next step enters the default one. Behaviours
// get no exit call for the state that was dropped.
void Animator::ResetValues() {
    values_.clear();
    layers_.clear();
    const AnimatorController* data = Controller();
    if (!data) return;
    for (const auto& parameter : data->parameters) values_.push_back(parameter.value);
    layers_.resize(data->layers.size());
    for (size_t i = 0; i < layers_.size(); ++i) {
        layers_[i].players.resize(data->layers[i].states.size());
        layers_[i].bound.assign(data->layers[i].states.size(), false);
    }
}

// Gives the parameter's index, or -1 with a warning when the name is unknown or the kind differs.
// SetBool on a trigger's name therefore changes nothing.
int Animator::Parameter(std::string_view name, ParameterType type) const {
    const AnimatorController* data = Controller();
    const int index = data ? data->FindParameter(name) : -1;
    if (index < 0) {
        Log::Warning("Animator on {}: no parameter \"{}\"", GetObject().Path(), name);
        return -1;
    }
    if (data->parameters[static_cast<size_t>(index)].type != type) {
        Log::Warning("Animator on {}: parameter \"{}\" is of another kind", GetObject().Path(), name);
        return -1;
    }
    return index;
}

void Animator::Set(std::string_view name, ParameterType type, float value) {
    // Binding resets the values, so it has to happen before the write; done later, it would wipe
    // the value just set.
    EnsureBound();
    const int index = Parameter(name, type);
    if (index >= 0) values_[static_cast<size_t>(index)] = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    Set(name, ParameterType::Bool, value ? 1.0f : 0.0f);
}
void Animator::SetInteger(std::string_view name, int value) {
    Set(name, ParameterType::Int, static_cast<float>(value));
}
void Animator::SetFloat(std::string_view name, float value) {
    Set(name, ParameterType::Float, value);
}
// The trigger stays set until a transition that tests it is taken or ResetTrigger clears it,
// however many steps that takes.
void Animator::SetTrigger(const std::string& name) {
    Set(name, ParameterType::Trigger, 1);
}
void Animator::ResetTrigger(const std::string& name) {
    Set(name, ParameterType::Trigger, 0);
}

bool Animator::GetBool(std::string_view name) const {
    const int index = Parameter(name, ParameterType::Bool);
    return index >= 0 && Value(index) != 0;
}
int Animator::GetInteger(std::string_view name) const {
    const int index = Parameter(name, ParameterType::Int);
    return index >= 0 ? static_cast<int>(Value(index)) : 0;
}
float Animator::GetFloat(std::string_view name) const {
    const int index = Parameter(name, ParameterType::Float);
    return index >= 0 ? Value(index) : 0;
}
// Getters are const and cannot bind, so before binding values_ is empty and the controller's
// default answers. The index must come from Parameter, which also proves that there is a
// controller.
float Animator::Value(int index) const {
    const auto at = static_cast<size_t>(index);
    return at < values_.size() ? values_[at] : Controller()->parameters[at].value;
}

bool Animator::HasParameter(std::string_view name) const {
    return Controller() && Controller()->FindParameter(name) >= 0;
}

void Animator::Play(const std::string& state) {
    Play(state, -1);
}

// With a negative layer the first layer that has the state plays it, and later layers are not
// tried. The state is entered at once, not on the next step.
void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    EnsureBound();
    const AnimatorController* data = Controller();
    if (!data) return;
    for (int i = 0; i < LayerCount(); ++i) {
        if (layer >= 0 && i != layer) continue;
        const int found = data->layers[static_cast<size_t>(i)].Find(state);
        if (found < 0) continue;
        // Playing the current state again does nothing unless a time is given; passing 0 restarts
        // it.
        if (found == layers_[static_cast<size_t>(i)].state && !normalizedTime) return;
        Exit(i);
        Enter(i, found, normalizedTime.value_or(0));
        return;
    }
    Log::Warning("Animator on {}: no state \"{}\" to play", GetObject().Path(), state);
}

// A layer out of range gives a default info with only the layer filled in.
AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    AnimatorStateInfo info;
    info.layer = layer;
    const AnimatorController* data = Controller();
    if (!data || layer < 0 || layer >= static_cast<int>(data->layers.size())) return info;
    // Before its first step a layer reports the state it will start in.
    const auto index = static_cast<size_t>(layer);
    const bool entered = index < layers_.size() && layers_[index].state >= 0;
    const auto& states = data->layers[index];
    const auto& state = states.states[static_cast<size_t>(entered ? layers_[index].state : states.defaultState)];
    info.name = state.name;
    info.speed = state.speed;
    info.length = state.clip ? state.clip->length : kNoClipLength;
    // The time is not wrapped: 3 seconds into a clip of 2 gives 1.5. A clip of length zero counts
    // as one full round, which also avoids dividing by zero.
    if (entered) info.normalizedTime = info.length > 0 ? layers_[index].time / info.length : 1.0f;
    return info;
}

float Animator::StateLength(int layer) const {
    return GetCurrentStateInfo(layer).length;
}

// The animator keeps the behaviour even when the state is unknown and nothing is attached. On
// success the new entry is the last one, and its life flag is cleared because owned_ already keeps
// the behaviour alive.
void Animator::AddBehaviour(std::string_view state, std::unique_ptr<StateBehaviour> behaviour, int layer) {
    owned_.push_back(std::move(behaviour));
    if (AttachBehaviour(state, *owned_.back(), *this, layer)) behaviours_.back().owner = nullptr;
}

// An empty state name leaves the index at -1, which Notify takes as every state of the layer. The
// owner's life flag stops the calls once the owner is gone.
bool Animator::AttachBehaviour(std::string_view state, StateBehaviour& behaviour, const Living& owner, int layer) {
    EnsureBound();
    int index = -1;
    if (!state.empty()) {
        const AnimatorController* data = Controller();
        if (data && layer >= 0 && layer < static_cast<int>(data->layers.size()))
            index = data->layers[static_cast<size_t>(layer)].Find(state);
        if (index < 0) {
            Log::Warning("Animator on {}: no state \"{}\" for a behaviour", GetObject().Path(), state);
            return false;
        }
    }
    behaviours_.push_back({layer, index, &behaviour, owner.LifeFlag(), false});
    return true;
}

void Animator::Advance(float seconds) {
    EnsureBound();
    // LayerCount is asked each round, because a step may have replaced the controller.
    for (int i = 0; i < LayerCount(); ++i) StepLayer(i, seconds);
}

// Builds a state's player on first use and keeps it for later visits. The layer must be in a
// state. The bound flag also marks states without a clip as done; they keep an empty player.
ClipPlayer& Animator::Player(int layer) {
    Layer& current = layers_[static_cast<size_t>(layer)];
    const auto index = static_cast<size_t>(current.state);
    if (!current.bound[index]) {
        const auto& state = Controller()->layers[static_cast<size_t>(layer)].states[index];
        if (state.clip) current.players[index] = ClipPlayer(state.clip, GetObject());
        current.bound[index] = true;
    }
    return current.players[index];
}

// Calls come before the transition check, so those the old state's time has reached still fire in
// the step that leaves it.
void Animator::StepLayer(int index, float seconds) {
    const auto& data = Controller()->layers[static_cast<size_t>(index)];
    if (layers_[static_cast<size_t>(index)].state < 0) Enter(index, data.defaultState, 0);
    Layer& layer = layers_[static_cast<size_t>(index)];
    // In the first step after Enter the span starts just before the entry time, so that a call at
    // exactly that time, such as t="0", is part of it.
    const float before = layer.fresh ? ClipPlayer::Before(layer.time) : layer.time;
    layer.fresh = false;
    // The seconds already carry the animator's own speed, so the two multiply: an animator at 2
    // and a state at 0.5 play at normal pace.
    layer.time += seconds * data.states[static_cast<size_t>(layer.state)].speed;
    Player(index).Call(before, layer.time);
    // A key-frame call may have changed the controller or started the layers over.
    if (index >= LayerCount() || layers_[static_cast<size_t>(index)].state < 0) return;
    // At most one transition is taken per step. Time past the exit is not carried over: leaving a
    // one-second clip at 1.05 starts the next state at 0.
    if (const auto* transition = Ready(index)) {
        // Pose the old state where its time has reached (its last key, at an exit time) so that
        // properties the next state leaves alone do not keep a value from the frame before.
        Player(index).Sample(layer.time);
        // Triggers are cleared before the exit and enter callbacks, so a trigger set by one of
        // those callbacks is kept.
        Consume(*transition);
        Exit(index);
        Enter(index, transition->to, 0);
        return;
    }
    // The pose comes before OnStateUpdate, so a behaviour can still change what the clip has set.
    Player(index).Sample(layers_[static_cast<size_t>(index)].time);
    Notify(index, &StateBehaviour::OnStateUpdate);
}

// Transitions from any state are tried before those of the current state, each list in its own
// order, and the first that is ready wins.
const AnimatorController::Transition* Animator::Ready(int index) const {
    const Layer& layer = layers_[static_cast<size_t>(index)];
    const auto& data = Controller()->layers[static_cast<size_t>(index)];
    const float clipLength = StateLength(index);
    const float normalized = clipLength > 0 ? layer.time / clipLength : 1.0f;
    // The exit time counts in rounds: 0.5 is half the clip and 2 waits for two rounds. With an
    // exit time of 1, a time summed up to 0.999995 already passes.
    auto ready = [&](const AnimatorController::Transition& transition) {
        return (!transition.exitTime || normalized >= *transition.exitTime - kExitTolerance) && Holds(transition);
    };
    for (const auto& transition : data.anyState)
        if ((transition.to != layer.state || transition.toSelf) && ready(transition)) return &transition;
    for (const auto& transition : data.states[static_cast<size_t>(layer.state)].transitions)
        if (ready(transition)) return &transition;
    return nullptr;
}

// A transition without conditions holds, so it waits for its exit time alone, or is ready at once
// if it has none.
bool Animator::Holds(const AnimatorController::Transition& transition) const {
    for (const auto& condition : transition.conditions)
        if (!Passes(condition.test, values_[static_cast<size_t>(condition.parameter)], condition.threshold))
            return false;
    return true;
}

// Clears only the triggers that the taken transition tests; other triggers stay set for later
// transitions.
void Animator::Consume(const AnimatorController::Transition& transition) {
    const auto& parameters = Controller()->parameters;
    for (const auto& condition : transition.conditions)
        if (parameters[static_cast<size_t>(condition.parameter)].type == ParameterType::Trigger)
            values_[static_cast<size_t>(condition.parameter)] = 0;
}

void Animator::Enter(int index, int state, float normalizedTime) {
    Layer& layer = layers_[static_cast<size_t>(index)];
    // The state is set first because StateLength and Player both read it. Entering at 0.5 of a
    // two-second clip then gives a time of 1 second.
    layer.state = state;
    layer.time = normalizedTime * StateLength(index);
    layer.fresh = true;
    ClipPlayer& player = Player(index);
    player.Reset();
    // Poses the object right away, so the frame in which a state is entered already shows it.
    player.Sample(layer.time);
    Notify(index, &StateBehaviour::OnStateEnter);
}

// The old state remains current during the callbacks; Enter replaces it afterwards, so the two
// must be called in this order.
void Animator::Exit(int index) {
    if (layers_[static_cast<size_t>(index)].state < 0) return;
    Notify(index, &StateBehaviour::OnStateExit);
}

void Animator::Notify(int layer, void (StateBehaviour::*callback)(Animator&, const AnimatorStateInfo&)) {
    // Info and state are taken once, so each behaviour of this round hears about the same state
    // even if an earlier callback plays another one.
    const AnimatorStateInfo info = GetCurrentStateInfo(layer);
    const int state = layers_[static_cast<size_t>(layer)].state;
    const size_t count = behaviours_.size();  // behaviours added by a callback wait for the next one
    for (size_t i = 0; i < count; ++i) {
        const Attached& attached = behaviours_[i];
        if (attached.layer != layer || (attached.state >= 0 && attached.state != state)) continue;
        // An entry without a flag belongs to the animator itself and needs no check.
        if (attached.owner && !attached.owner->alive) continue;
        // Holds copies of what the call needs, since a callback that attaches a behaviour may move
        // the vector that attached refers to.
        struct {
            StateBehaviour* behaviour;
            void (StateBehaviour::*callback)(Animator&, const AnimatorStateInfo&);
            Animator* animator;
            const AnimatorStateInfo* info;
        } call{attached.behaviour, callback, this, &info};
        // One captured pointer keeps the guarded call free of allocation.
        Lifecycle::Guard(&GetObject(), "StateBehaviour",
                         [&call] { (call.behaviour->*call.callback)(*call.animator, *call.info); });
    }
}

}  // namespace engine

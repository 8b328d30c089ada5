#pragma once
// Plays an animator controller on its object: parameters, states, transitions and state callbacks.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AnimationAssets.h"
#include "ClipPlayer.h"
#include "StateBehaviour.h"
#include "engine/core/Component.h"

namespace engine {

// An animator: each layer is in one state and poses its object from the state's clip; transitions
// follow the parameters and the states' exit times. Stepped once a frame in the animation phase,
// in scaled time unless `unscaledTime`. Transitions are cuts: the new state starts at once.
class Animator : public Component {
public:
    ControllerAsset controller;
    float speed = 1;
    bool unscaledTime = false;
    // Keeps states and parameters while disabled; otherwise they start over at the next enabling.
    bool keepStateOnDisable = false;

    static void Describe(Fields<Animator>& fields);
    static void Install();

    void SetController(std::shared_ptr<const AnimatorController> next);
    const AnimatorController* Controller() const { return controller.asset.get(); }

    // Parameters. An unknown name or kind is reported and ignored.
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Switches a layer to a state now; the first layer holding the state when layer is -1. Playing
    // the current state again does nothing unless a normalized time is given.
    void Play(const std::string& state);
    void Play(std::string_view state, int layer, std::optional<float> normalizedTime = std::nullopt);
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    int LayerCount() const { return static_cast<int>(layers_.size()); }

    // Behaviours on a state of a layer ("" for every state). Attached ones belong to their owner and
    // stop being called when it is destroyed.
    void AddBehaviour(std::string_view state, std::unique_ptr<StateBehaviour> behaviour, int layer = 0);
    bool AttachBehaviour(std::string_view state, StateBehaviour& behaviour, const Living& owner, int layer = 0);

    // Moves every layer by a time in seconds, as the animation phase does.
    void Advance(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Layer {
        int state = -1;
        float time = 0;                   // seconds into the state, at the state's speed
        std::vector<ClipPlayer> players;  // one a state, bound when first entered
        std::vector<bool> bound;
        bool fresh = false;  // entered since the last step, so calls at the entry time are still due
    };
    struct Attached {
        int layer = 0;
        int state = -1;  // -1: every state
        StateBehaviour* behaviour = nullptr;
        std::shared_ptr<Life> owner;  // null for the ones this animator owns
        bool fromController = false;
    };

    void Bind();
    void EnsureBound();
    float Value(int index) const;
    static void StepAll();
    ClipPlayer& Player(int layer);
    void ResetValues();
    int Parameter(std::string_view name, AnimatorController::ParameterType type) const;
    void Set(std::string_view name, AnimatorController::ParameterType type, float value);
    void StepLayer(int index, float seconds);
    const AnimatorController::Transition* Ready(int index) const;
    bool Holds(const AnimatorController::Transition& transition) const;
    void Consume(const AnimatorController::Transition& transition);
    void Enter(int index, int state, float normalizedTime);
    void Exit(int index);
    void Notify(int layer, void (StateBehaviour::*callback)(Animator&, const AnimatorStateInfo&));
    float StateLength(int layer) const;

    std::vector<float> values_;
    std::vector<Layer> layers_;
    std::vector<std::unique_ptr<StateBehaviour>> owned_;           // added in code
    std::vector<std::unique_ptr<StateBehaviour>> fromController_;  // made from the controller's states
    std::vector<Attached> behaviours_;
    bool wasEnabled_ = false;
    bool bound_ = false;
};

}  // namespace engine

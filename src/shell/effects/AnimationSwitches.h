#pragma once
// Small helpers that steer animator controllers and switch things off.

#include <string>

#include "engine/animation/StateBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Animator;
}

namespace shell {

// On entering its state, clears the trigger bools that started it.
class AnimResetter : public engine::StateBehaviour {
public:
    static void Describe(engine::Fields<AnimResetter>& fields);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) override;

    std::string objectAnimStartString = "Start";
    std::string objectAnimEndString = "End";
    std::string objectAnimStartContinueString = "Continue";
};

// On entering its state, rolls a number from 0 to 1 for random transitions to compare with.
class AnimChance : public engine::StateBehaviour {
public:
    static void Describe(engine::Fields<AnimChance>& fields) { fields("Chance", &AnimChance::Chance); }
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) override;

    std::string Chance = "Chance";
};

// Sets an animator's playback speed when it wakes.
class AnimSpeedSetter : public engine::Component {
public:
    static void Describe(engine::Fields<AnimSpeedSetter>& fields) {
        fields("anim", &AnimSpeedSetter::anim)("GeneralAnimSpeed", &AnimSpeedSetter::GeneralAnimSpeed);
    }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> anim;
    float GeneralAnimSpeed = 0.75f;
};

// Sets its animator's int "State" each time it is enabled.
class AnimMovementHandler : public engine::Component {
public:
    static constexpr const char* kState = "State";

    static void Describe(engine::Fields<AnimMovementHandler>& fields) {
        fields("stateNumber", &AnimMovementHandler::stateNumber);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    int stateNumber = -1;
    engine::Ref<engine::Animator> anim;
};

// Switches off the components of a menu that is being left.
class ScriptDeactivater : public engine::Component {
public:
    static void Describe(engine::Fields<ScriptDeactivater>& fields) {
        fields.Call("DeactivateAllScriptsOfTheMenu", &ScriptDeactivater::DeactivateAllScriptsOfTheMenu);
    }

    // Disables every enabled component on its object and its shown children, itself included.
    void DeactivateAllScriptsOfTheMenu();
};

// Hides its object as soon as it wakes: the object is there only to help edit the scene.
class Deactivator : public engine::Component {
public:
    static void Describe(engine::Fields<Deactivator>&) {}

protected:
    void Awake() override;
};

// Marks the object a pouring pot animates, for the pot to find among its children.
class AnimatedObjectFinder : public engine::Component {
public:
    static void Describe(engine::Fields<AnimatedObjectFinder>&) {}
};

}  // namespace shell

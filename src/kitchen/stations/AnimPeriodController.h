#pragma once
// Ladles and spoons that stir for a whole number of strokes covering the cooking time.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace kitchen {

class PreparedItemCell;
class SlotPreparedOneTapCell;

// Runs the stirring clip of its animator, switched by the bool `ladleAnimParam`, for the smallest
// whole number of clip lengths that is longer than the cooking time, so that the stirring stops
// close to the moment the food is done. Listens to the preparations of a cell of its machine.
class AnimPeriodController : public engine::Component {
public:
    std::string ladleAnimParam = "canSpin";

    void MatchBurnTimeWithAnimation();
    void LaddlePeriodCoroutine();
    engine::Routine LaddlePeriodSetterRoutine(float prepTime);
    void ResetAnimationTrigger();
    void StartExtraAnimations();
    void StopExtraAnimations();
    bool IsStirring() const { return static_cast<bool>(animCoroutine); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The followed cell's preparation notice and time left; false without a cell.
    virtual bool ListenToCell() = 0;
    virtual float CellWaitingTime() const = 0;
    virtual void FindCell() = 0;
    // Whether the routine and the reset drive the particles too.
    virtual bool DrivesParticles() const = 0;

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::ParticleSystem> particleEffect;
    engine::RoutineHandle animCoroutine;
    bool alreadyAdded = false;
};

// Follows a cooking station, and puffs its particles while it stirs.
class LadleAnimPeriodController : public AnimPeriodController {
public:
    static void Describe(engine::Fields<LadleAnimPeriodController>& fields);

protected:
    bool ListenToCell() override;
    float CellWaitingTime() const override;
    void FindCell() override;
    bool DrivesParticles() const override { return true; }

private:
    engine::Ref<PreparedItemCell> preparedItemCell;
};

// Follows a preparing dispenser; its particles are left to scene events.
class SpoonAnimPeriodController : public AnimPeriodController {
public:
    static void Describe(engine::Fields<SpoonAnimPeriodController>& fields);

protected:
    bool ListenToCell() override;
    float CellWaitingTime() const override;
    void FindCell() override;
    bool DrivesParticles() const override { return false; }

private:
    engine::Ref<SlotPreparedOneTapCell> slotPreparedOneTapCell;
};

}  // namespace kitchen

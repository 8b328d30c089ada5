#pragma once
// One of a tip spot's three visuals: small, middle and large.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace level {

class TipCell;

// While shown it waits a moment of game time, then takes its spot's tip by itself, so a player
// who never taps still gets paid. Hiding it ends the wait.
class Tip : public engine::Component {
public:
    static constexpr float kDefaultPickUpSeconds = 0.5f;

    static void Describe(engine::Fields<Tip>& fields);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine TakeAfterAWhile();

    engine::Ref<TipCell> tipCell;
    float tipAutomatickPickUpIn = kDefaultPickUpSeconds;
    engine::RoutineHandle pickUp;
};

}  // namespace level

#pragma once
// Swells its object now and then, to draw the player's eye.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace kitchen {

// Every two seconds of real time, kicks its scale out to 1.3 and back within 0.3 second.
class KickEffect : public engine::Component {
public:
    static constexpr float kSwell = 1.3f;
    static constexpr float kKickSeconds = 0.3f;
    static constexpr float kPeriodSeconds = 2;

    static void Describe(engine::Fields<KickEffect>& fields);

    engine::Routine BlinkToggle();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::RoutineHandle loop;
};

}  // namespace kitchen

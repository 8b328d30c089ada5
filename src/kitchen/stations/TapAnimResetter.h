#pragma once
// Clears the board's chop bools when its animation leaves a state.

#include "engine/animation/StateBehaviour.h"
#include "engine/core/Fields.h"

namespace kitchen {

// On the states of the cutting board's chop animation: leaving one lets both hands rest.
class TapAnimResetter : public engine::StateBehaviour {
public:
    static void Describe(engine::Fields<TapAnimResetter>&) {}

    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace kitchen

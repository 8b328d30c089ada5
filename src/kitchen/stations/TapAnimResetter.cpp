/*
 * Sets both click bools to false on every state exit, whichever of them was set.
 */
#include "TapAnimResetter.h"

#include "engine/animation/Animator.h"

namespace kitchen {

ENGINE_STATE_BEHAVIOUR(TapAnimResetter);

void TapAnimResetter::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    animator.SetBool("LeftClick", false);
    animator.SetBool("RightClick", false);
}

}  // namespace kitchen

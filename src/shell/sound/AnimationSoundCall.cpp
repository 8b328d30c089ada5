/*
 * Plays the event named in the component's data on the animated object itself rather than on the
 * sound manager's object.
 */
#include "AnimationSoundCall.h"

#include "SoundManagerWwise.h"
#include "engine/core/Object.h"

namespace shell {

ENGINE_TYPE(AnimationSoundCall);

void AnimationSoundCall::Describe(engine::Fields<AnimationSoundCall>& fields) {
    fields("soundEventName", &AnimationSoundCall::soundEventName);
    fields.Call("PlayTheSoundInAnimation", &AnimationSoundCall::PlayTheSoundInAnimation);
}

void AnimationSoundCall::PlayTheSoundInAnimation() {
    // An unset name or an absent manager makes the key frame silent.
    if (soundEventName.empty() || !SoundManagerWwise::Instance) return;
    SoundManagerWwise::Instance->PlayEvent(soundEventName, &GetObject());
}

}  // namespace shell

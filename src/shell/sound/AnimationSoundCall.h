#pragma once
// Lets an animation key frame play a sound.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace shell {

// Posts its event on its own object through the sound manager, when a key frame calls it.
class AnimationSoundCall : public engine::Component {
public:
    std::string soundEventName;

    static void Describe(engine::Fields<AnimationSoundCall>& fields);

    void PlayTheSoundInAnimation();
};

}  // namespace shell

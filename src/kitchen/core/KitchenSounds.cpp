/*
 * Forwards start and stop requests to the sound manager, which is looked up afresh on each call,
 * so a request made without one is dropped.
 */
#include "KitchenSounds.h"

#include "shell/sound/SoundManagerWwise.h"

namespace kitchen {

void KitchenSounds::Post(std::string_view eventName, const engine::Object& object) {
    if (auto* sounds = shell::SoundManagerWwise::Instance.Get()) sounds->PlayEvent(eventName, &object);
}

void KitchenSounds::Stop(std::string_view eventName, const engine::Object& object) {
    if (auto* sounds = shell::SoundManagerWwise::Instance.Get()) sounds->StopEvent(eventName, 0, &object);
}

}  // namespace kitchen

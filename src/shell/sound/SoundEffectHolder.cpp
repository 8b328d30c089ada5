/*
 * Plays a station's emitters on the holder's object and keeps a list of those started. Playing
 * adds an entry and stopping removes one, so the list records starts not yet stopped, even for
 * sounds that have ended by themselves.
 */
#include "SoundEffectHolder.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

namespace shell {

ENGINE_TYPE(SoundEffectHolder);

void SoundEffectHolder::Describe(engine::Fields<SoundEffectHolder>& fields) {
    fields("itemTaken", &SoundEffectHolder::itemTaken)("itemPlaced", &SoundEffectHolder::itemPlaced)(
        "itemAfterPrepPlaced", &SoundEffectHolder::itemAfterPrepPlaced)(
        "itemPrepared", &SoundEffectHolder::itemPrepared)("itemPreparationEffect",
                                                          &SoundEffectHolder::itemPreparationEffect)(
        "itemBurnedEffect", &SoundEffectHolder::itemBurnedEffect)("itemRollSound", &SoundEffectHolder::itemRollSound)(
        "CustomSounds", &SoundEffectHolder::CustomSounds);
    fields.Call("PlayCustomSound", &SoundEffectHolder::PlayCustomSound);
    fields.Call("StopSounds", &SoundEffectHolder::StopSounds);
}

void SoundEffectHolder::PlayCustomSound(const std::string& key) {
    // With duplicate keys the first entry wins; an unknown key plays nothing.
    auto match = std::find_if(CustomSounds.begin(), CustomSounds.end(), [&](const Sound& s) { return s.Key == key; });
    if (match != CustomSounds.end()) PlaySound(match->Value);
}

void SoundEffectHolder::PlaySound(const Emitter& sound) {
    if (!sound) return;
    engine::Audio::Post(sound->event.value, &GetObject());
    // Starting the same emitter twice adds two entries, and PlayedCount counts both.
    playedSounds.push_back(sound);
}

void SoundEffectHolder::StopSound(const Emitter& sound, int transitionDuration) {
    if (!sound) return;
    // The duration goes to the engine as it is, in milliseconds, unlike the seconds AudioMaster
    // takes. The event is stopped even if this holder has no entry for it.
    engine::Audio::StopEvent(sound->event.value, &GetObject(), transitionDuration);
    auto played = std::find_if(playedSounds.begin(), playedSounds.end(),
                               [&](const Emitter& p) { return p.Get() == sound.Get(); });
    if (played != playedSounds.end()) playedSounds.erase(played);
}

void SoundEffectHolder::StopSounds() {
    // Works on a copy because StopSound erases from playedSounds, which would invalidate the
    // loop's iterators and the reference passed in.
    const auto played = playedSounds;
    for (const auto& sound : played) StopSound(sound, 0);
    playedSounds.clear();
}

}  // namespace shell

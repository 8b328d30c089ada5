#pragma once
// The sounds of one kitchen station: a few named emitters the station plays on its own object.

#include <string>
#include <vector>

#include "engine/audio/AudioEmitter.h"
#include "engine/core/Fields.h"

namespace shell {

// One extra station sound, looked up by key.
struct Sound {
    std::string Key;
    engine::Ref<engine::AudioEmitter> Value;

    static void Describe(engine::Fields<Sound>& fields) { fields("Key", &Sound::Key)("Value", &Sound::Value); }
};

// Holds a station's emitters and plays their events on the holder's object, remembering each one
// started so that the station can silence them all at once.
class SoundEffectHolder : public engine::Component {
public:
    using Emitter = engine::Ref<engine::AudioEmitter>;

    Emitter itemTaken;
    Emitter itemPlaced;
    Emitter itemAfterPrepPlaced;
    Emitter itemPrepared;
    Emitter itemPreparationEffect;
    Emitter itemBurnedEffect;
    Emitter itemRollSound;
    std::vector<Sound> CustomSounds;

    static void Describe(engine::Fields<SoundEffectHolder>& fields);

    void PlayCustomSound(const std::string& key);
    void PlaySound(const Emitter& sound);
    void StopSound(const Emitter& sound) { StopSound(sound, 0); }
    void StopSound(const Emitter& sound, int transitionDuration);
    void StopSounds();
    size_t PlayedCount() const { return playedSounds.size(); }

private:
    std::vector<Emitter> playedSounds;
};

}  // namespace shell

/*
 * Forwards named events, parameters and volume to the engine's audio layer, converting units on
 * the way. The only state kept is the bank's identifier.
 */
#include "AudioMaster.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

namespace shell {

ENGINE_TYPE(AudioMaster);

void AudioMaster::LoadBank() {
    if (!engine::Audio::Bank()) engine::Audio::LoadBank();
    // Read even when the bank was already loaded, so a second component gets the identifier too.
    bankID = engine::Audio::BankId();
}

void AudioMaster::PlayEvent(std::string_view eventName) {
    PlayEvent(eventName, &GetObject());
}

void AudioMaster::PlayEvent(std::string_view eventName, const engine::Object* gameObj) {
    engine::Audio::Post(eventName, gameObj);
}

void AudioMaster::StopEvent(std::string_view eventName, int fadeout, const engine::Object* gameObj) {
    // Fades are whole seconds here and milliseconds in the engine: 2 becomes 2000, and 0 asks for
    // no fade.
    engine::Audio::StopEvent(eventName, gameObj, fadeout * kMillisecondsPerSecond);
}

void AudioMaster::PauseEvent(std::string_view eventName, int fadeout, const engine::Object* gameObj) {
    engine::Audio::PauseEvent(eventName, gameObj, fadeout * kMillisecondsPerSecond);
}

void AudioMaster::ResumeEvent(std::string_view eventName, int fadeout, const engine::Object* gameObj) {
    engine::Audio::ResumeEvent(eventName, gameObj, fadeout * kMillisecondsPerSecond);
}

void AudioMaster::StopAllEvents() {
    engine::Audio::StopAll();
}

void AudioMaster::ChangeRTPCValue(std::string_view rtpcName, float value) {
    engine::Audio::SetParameter(rtpcName, value);
}

float AudioMaster::GetRTPCValue(std::string_view rtpcName) const {
    return engine::Audio::Parameter(rtpcName);
}

void AudioMaster::ChangeSound(float volumeDecibel) {
    constexpr float kDecibelsPerTenfold = 20.0f;
    // Turns decibels into a linear amplitude factor: 0 gives 1, -20 gives 0.1, and -40 gives 0.01.
    engine::Audio::SetMasterVolume(std::pow(10.0f, volumeDecibel / kDecibelsPerTenfold));
}

}  // namespace shell

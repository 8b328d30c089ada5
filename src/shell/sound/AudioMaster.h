#pragma once
// The thin wrapper over the sound engine that the game's sound manager builds on.

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Object;
}

namespace shell {

// Loads the bank and posts, stops and tunes named events. Events go on the component's own object
// unless another is given, so the switches set on that object apply to them.
class AudioMaster : public engine::Component {
public:
    static constexpr int kMillisecondsPerSecond = 1000;

    static void Describe(engine::Fields<AudioMaster>&) {}

    // Loads the game's bank unless it is loaded already, and notes its identifier.
    void LoadBank();
    uint32_t BankID() const { return bankID; }
    void PlayEvent(std::string_view eventName);
    void PlayEvent(std::string_view eventName, const engine::Object* gameObj);
    // Stops the event on that object, fading over `fadeout` seconds.
    void StopEvent(std::string_view eventName, int fadeout, const engine::Object* gameObj);
    // Holds the event on that object, fading over `fadeout` seconds, and lets it go on again.
    void PauseEvent(std::string_view eventName, int fadeout, const engine::Object* gameObj);
    void ResumeEvent(std::string_view eventName, int fadeout, const engine::Object* gameObj);
    void StopAllEvents();
    // Real-time parameters are global.
    void ChangeRTPCValue(std::string_view rtpcName, float value);
    float GetRTPCValue(std::string_view rtpcName) const;
    // The volume of the whole output, in decibels below full.
    void ChangeSound(float volumeDecibel);

private:
    uint32_t bankID = 0;
};

}  // namespace shell

#pragma once
// The sound service: the game posts named events from the bank; it never names a file.

#include <cstdint>
#include <string>
#include <string_view>

#include "SoundBank.h"

namespace engine {

class Object;

// One playing sound, as Post returns it; 0 is none.
using PlayingId = uint32_t;

// Plays the bank's events on the mixer. Music plays on one channel at a time and cross-fades;
// effects share the others. Switches hold per emitter object, or globally for events posted on
// none; parameters are global and may set bus volumes. Without a sound device everything works
// and nothing is heard.
class Audio {
public:
    static constexpr const char* kBankPath = "sound/bank.xml";

    // Opens the device and hooks the per-frame bookkeeping into the frame.
    static void Install();
    // Opens the device; false (said once in the log) when there is none and the game runs silently.
    static bool Open();
    static void Close();
    static bool Silent();

    // Loads the bank, making its events the sound names that scene files may use. Throws a
    // LoadError that names file and line.
    static void LoadBank(std::string_view path = kBankPath);
    static const SoundBank* Bank();
    // The loaded bank's identifier, the same for the same bank file on every run; 0 with none.
    static uint32_t BankId();

    // Posts an event (or stop event) on an emitter, or globally when there is none.
    static PlayingId Post(std::string_view name, const Object* emitter = nullptr);
    static void Stop(PlayingId id, int fadeMs = 0);
    // Stops an event's sounds on one emitter, or everywhere when there is none.
    static void StopEvent(std::string_view event, const Object* emitter = nullptr, int fadeMs = 0);
    static void StopAll(int fadeMs = 0);
    static bool IsPlaying(PlayingId id);
    // The file a playing sound plays, or empty.
    static std::string PlayingFile(PlayingId id);
    static void PauseAll();
    static void ResumeAll();
    // Holds an event's sounds on one emitter (or everywhere when there is none), fading them out
    // first; resuming fades them back in from where they were held.
    static void PauseEvent(std::string_view event, const Object* emitter = nullptr, int fadeMs = 0);
    static void ResumeEvent(std::string_view event, const Object* emitter = nullptr, int fadeMs = 0);
    static bool IsPaused(PlayingId id);

    // A switch's value on an emitter; an emitter with no value of its own takes the global one.
    static void SetSwitch(std::string_view group, std::string_view value, const Object* emitter = nullptr);
    static std::string Switch(std::string_view group, const Object* emitter = nullptr);
    static void SetParameter(std::string_view name, float value);
    static float Parameter(std::string_view name);
    // A bus's volume from 0 to 1: the product of the levels of the parameters that drive it.
    static float BusVolume(Bus bus);
    static void SetMasterVolume(float volume);
    static float MasterVolume();

    // While the app is in the background everything holds; resuming picks up where it was.
    static void Suspend();
    static void Resume();

    // Waits until every sound asked for is decoded and starts the music that waited for its
    // samples (music posted plays a few frames later, once decoded; effects are decoded when the
    // bank loads). For tests that listen to what plays.
    static void FinishDecoding();
    // Drops finished sounds and those looping on emitters that have gone; Install runs it each frame.
    static void Update();
    // Closes the device and forgets the bank, switches and parameters: for tests that start over.
    static void Reset();
};

}  // namespace engine

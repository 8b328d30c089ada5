#pragma once
// A scene's way to play a sound: an event posted on its own object.

#include "Audio.h"
#include "engine/core/Object.h"

namespace engine {

// Posts its event on its object, when enabled if asked, and stops it, when disabled if asked,
// fading out over the transition.
class AudioEmitter : public Component {
public:
    SoundName event;
    bool playOnEnable = true;
    bool stopOnDisable = true;
    int transitionMs = 0;

    static void Describe(Fields<AudioEmitter>& fields) {
        fields("event", &AudioEmitter::event)("playOnEnable", &AudioEmitter::playOnEnable)(
            "stopOnDisable", &AudioEmitter::stopOnDisable)("transitionMs", &AudioEmitter::transitionMs);
        fields.Call("Play", &AudioEmitter::Play).Call("Stop", &AudioEmitter::Stop);
    }

    // Posts the event on this object; the last sound it started stays this emitter's.
    void Play();
    // Stops this emitter's event on this object, with the transition.
    void Stop();
    PlayingId Playing() const { return playing_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PlayingId playing_ = 0;
};

}  // namespace engine

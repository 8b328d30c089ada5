/*
 * Lets a scene object start and stop one named sound; with no event set, nothing is posted and
 * Stop merely resets the id.
 */
#include "AudioEmitter.h"

namespace engine {

ENGINE_TYPE(AudioEmitter);

void AudioEmitter::Play() {
    if (!event.Empty()) playing_ = Audio::Post(event.value, &GetObject());
}

void AudioEmitter::Stop() {
    if (!event.Empty()) Audio::StopEvent(event.value, &GetObject(), transitionMs);
    playing_ = 0;
}

void AudioEmitter::OnEnable() {
    if (playOnEnable) Play();
}

void AudioEmitter::OnDisable() {
    if (stopOnDisable) Stop();
}

}  // namespace engine

/*
 * Ties a segment's playing flag and its two scene events to its object being switched on and off.
 * Whoever shows the segment only has to toggle the object and read the timeline's length.
 */
#include "StorySegment.h"

#include "engine/core/Object.h"

namespace shell {

ENGINE_TYPE(StorySegment);

void StorySegment::Describe(engine::Fields<StorySegment>& fields) {
    fields("OnStoryActivation", &StorySegment::OnStoryActivation)(
        "OnStoryDeactivation", &StorySegment::OnStoryDeactivation)("fadeTime", &StorySegment::fadeTime)(
        "canSetWaitingTime", &StorySegment::canSetWaitingTime)("localWaitingTime", &StorySegment::localWaitingTime)(
        "isThisTheLastSegment", &StorySegment::isThisTheLastSegment);
}

void StorySegment::Awake() {
    director = GetObject().Get<engine::Timeline>();
    GetObject().SetActive(false);
}

void StorySegment::OnEnable() {
    // Set before the event, so a bound handler that asks IsCurrentlyPlaying gets the new state;
    // OnDisable keeps the same order.
    isCurrentlyPlaying = true;
    OnStoryActivation.Invoke();
}

void StorySegment::OnDisable() {
    isCurrentlyPlaying = false;
    OnStoryDeactivation.Invoke();
}

}  // namespace shell

#pragma once
// One picture of the story, played by its timeline.

#include "engine/animation/Timeline.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneEvent.h"

namespace shell {

// Switches its object off as it wakes, so that the story shows one segment at a time; the scene
// binds what happens as the segment comes and goes.
class StorySegment : public engine::Component {
public:
    engine::SceneEvent OnStoryActivation;
    engine::SceneEvent OnStoryDeactivation;
    // Scene settings of a segment that the story itself does not read: its own timeline sets its pace.
    float fadeTime = 2;
    bool canSetWaitingTime = false;
    float localWaitingTime = 5;

    static void Describe(engine::Fields<StorySegment>& fields);

    void SetIsThisLastSegment(bool last) { isThisTheLastSegment = last; }
    bool GetItIsThisLastSegment() const { return isThisTheLastSegment; }
    float GetWaitingTime() const { return localWaitingTime; }

    engine::Timeline* GetPlayableDirector() const { return director.Get(); }
    bool IsCurrentlyPlaying() const { return isCurrentlyPlaying; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Timeline> director;
    bool isCurrentlyPlaying = false;
    bool isThisTheLastSegment = false;
};

}  // namespace shell

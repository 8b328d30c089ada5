#pragma once
// One clip bound to the objects it animates below a root.

#include <memory>
#include <vector>

#include "AnimationClip.h"
#include "engine/core/Object.h"

namespace engine {

// Resolves a clip's paths once, then poses the objects at a clip time and makes the key-frame calls
// that a stretch of time passes over. Missing targets are reported once and skipped.
class ClipPlayer {
public:
    ClipPlayer() = default;
    ClipPlayer(std::shared_ptr<const AnimationClip> clip, Object& root);

    const AnimationClip* Clip() const { return clip_.get(); }
    // The clip time of a playing time: wrapped for looping clips, held at the end otherwise.
    float ClipTime(float time) const;
    // Sets every track's value at a playing time.
    void Sample(float time);
    // Makes the calls whose times lie after `from` and up to `to`, in playing time; a start passes
    // a `from` just below its first time so that calls at that time are made.
    void Call(float from, float to);
    // A `from` just below a time.
    static float Before(float time);
    // Forgets which stepped keys were applied, so that the next sample sets them all again.
    void Reset();

private:
    struct Target {
        Ref<Object> object;
        Ref<Component> component;  // for described fields
        int appliedKey = -1;       // the stepped key last set
    };

    void ApplyTrack(const AnimationClip::Track& track, Target& target, float time);
    void ApplyBlended(const AnimationClip::Track& track, Object& object, Component* component, glm::vec4 value);
    void ApplyStepped(const AnimationClip::Track& track, Target& target, int key);
    void CallRange(float from, float to, float offset);

    std::shared_ptr<const AnimationClip> clip_;
    Ref<Object> root_;
    std::vector<Target> tracks_;
    std::vector<Ref<Object>> callTargets_;
    std::vector<Ref<Object>> callArguments_;
};

}  // namespace engine

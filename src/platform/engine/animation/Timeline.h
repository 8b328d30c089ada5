#pragma once
// Plays one clip, or a sequence of clips on objects below, from start to end.

#include <string>
#include <vector>

#include "AnimationAssets.h"
#include "ClipPlayer.h"
#include "engine/core/Component.h"

namespace engine {

enum class TimelineWrap { Once, Loop };

// Plays clips together from one playhead: `clip` on this object, and each `track` entry's clip on
// the object at its path, from `start` seconds in. Once: it stops at the end and raises onFinished;
// Loop: it starts over for as long as it plays.
class Timeline : public Component {
public:
    struct Track {
        ClipAsset clip;
        std::string path = ".";
        float start = 0;
        static void Describe(Fields<Track>& fields) {
            fields("clip", &Track::clip)("path", &Track::path)("start", &Track::start);
        }
    };

    ClipAsset clip;
    std::vector<Track> track;
    TimelineWrap wrap = TimelineWrap::Once;
    bool playOnEnable = false;
    bool unscaledTime = false;
    SceneEvent onFinished;

    static void Describe(Fields<Timeline>& fields);

    void Play();
    void Stop();
    void Pause() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    float Time() const { return time_; }
    // Moves to a time and poses everything there, without making the key-frame calls on the way.
    void SetTime(float seconds);
    float Duration() const;
    // Moves by a time in seconds, as a frame does.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Bound {
        ClipPlayer player;
        float start = 0;
    };

    void Bind();
    void Sample();
    void CallBetween(float from, float to);

    std::vector<Bound> bound_;
    bool isBound_ = false;
    bool playing_ = false;
    bool fresh_ = false;  // calls at the current time are still due
    float time_ = 0;
};

}  // namespace engine

ENGINE_ENUM(engine::TimelineWrap, "once", "loop");

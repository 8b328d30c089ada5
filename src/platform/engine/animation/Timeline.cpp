/*
 * Drives a set of clip players from one playhead. Play and SetTime bind the clips to their objects
 * if that is still to be done, then pose them. While playing, Update passes the scaled or unscaled
 * delta to Advance, which moves the playhead, makes the calls passed on the way and poses the
 * result. The fresh_ flag makes the next Advance include calls that lie exactly at its starting
 * time.
 */
#include "Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr float kEndTolerance = 1e-5f;  // so that whole frames add up to the whole duration

}  // namespace

ENGINE_TYPE(Timeline);

void Timeline::Describe(Fields<Timeline>& fields) {
    fields("clip", &Timeline::clip)("track", &Timeline::track)("wrap", &Timeline::wrap);
    fields("playOnEnable", &Timeline::playOnEnable)("unscaledTime", &Timeline::unscaledTime);
    fields("onFinished", &Timeline::onFinished);
    fields.Call("Play", &Timeline::Play).Call("Stop", &Timeline::Stop).Call("Pause", &Timeline::Pause);
}

void Timeline::OnEnable() {
    if (playOnEnable) Play();
}

void Timeline::Update() {
    if (!playing_) return;
    Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void Timeline::Bind() {
    if (isBound_) return;
    // Set before the search, so a path that finds no child is warned about once and left out, not
    // tried again.
    isBound_ = true;
    if (clip.asset) bound_.push_back({ClipPlayer(clip.asset, GetObject()), 0});
    for (const auto& entry : track) {
        if (!entry.clip.asset) continue;
        Object* target = GetObject().Find(entry.path);
        if (!target) {
            Log::Warning("Timeline on {}: no child \"{}\"", GetObject().Path(), entry.path);
            continue;
        }
        bound_.push_back({ClipPlayer(entry.clip.asset, *target), entry.start});
    }
}

void Timeline::Play() {
    Bind();
    // A paused playhead goes on from where it stands, but one at the end, as after a finished run,
    // starts again from 0.
    if (!playing_ && time_ >= Duration()) time_ = 0;
    if (!playing_) fresh_ = true;
    playing_ = true;
    Sample();
}

void Timeline::Stop() {
    playing_ = false;
    time_ = 0;
}

void Timeline::SetTime(float seconds) {
    Bind();
    time_ = std::clamp(seconds, 0.0f, Duration());
    fresh_ = true;
    Sample();
}

float Timeline::Duration() const {
    float end = clip.asset ? clip.asset->length : 0;
    for (const auto& entry : track)
        if (entry.clip.asset) end = std::max(end, entry.start + entry.clip.asset->length);
    return end;
}

void Timeline::Advance(float seconds) {
    if (!playing_ || seconds <= 0) return;
    const float duration = Duration();
    const float before = fresh_ ? ClipPlayer::Before(time_) : time_;
    fresh_ = false;
    time_ += seconds;
    if (time_ < duration - kEndTolerance) {
        CallBetween(before, time_);
        Sample();
        return;
    }
    CallBetween(before, duration);
    if (wrap == TimelineWrap::Loop && duration > 0) {
        // With a duration of 2 s, a playhead at 1.9 s moved by 0.3 s reaches 2.2: the calls up to
        // 2 are made, then it wraps to 0.2 and the calls from 0 to 0.2 follow.
        time_ = std::fmod(time_ - duration, duration);
        CallBetween(ClipPlayer::Before(0), time_);
        Sample();
        return;
    }
    time_ = duration;
    Sample();
    // Cleared before the event, so that a handler may call Play and start again from 0.
    playing_ = false;
    onFinished.Invoke();
}

void Timeline::Sample() {
    for (auto& entry : bound_)
        if (time_ >= entry.start) entry.player.Sample(time_ - entry.start);
}

void Timeline::CallBetween(float from, float to) {
    for (auto& entry : bound_) entry.player.Call(from - entry.start, to - entry.start);
}

}  // namespace engine

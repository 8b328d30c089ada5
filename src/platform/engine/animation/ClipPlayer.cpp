/*
 * Binds a clip to the objects below a root, then writes its tracks' values to them and makes its
 * timed calls. The constructor resolves the paths into lists that run parallel to the clip's
 * tracks and calls, and later steps match them by index. Sample turns playing time into clip time
 * and either blends between keys or applies the last key reached. Call works on a stretch of
 * unwrapped playing time and keeps no memory of earlier stretches, so the caller must pass
 * adjoining ones.
 */
#include "ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

constexpr int kMaxLoopsPerCall = 16;  // a long stall makes at most this many rounds of key-frame calls

Object* FindTarget(Object& root, const std::string& path, const std::string& clip) {
    Object* found = root.Find(path);
    if (!found) Log::Warning("animation {}: {} has no child \"{}\"", clip, root.Path(), path);
    return found;
}

// The index of the last key at or before a time, or -1 before the first.
int KeyAt(const std::vector<AnimationClip::Key>& keys, float time) {
    // upper_bound finds the first key later than the time, and the one before it is wanted: with
    // keys at 0, 1 and 2, time 1 gives 2 - 1 = 1. The keys must be sorted by time.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float at, const AnimationClip::Key& key) { return at < key.time; });
    return static_cast<int>(after - keys.begin()) - 1;
}

// Holds the end values outside the keys and needs at least one key. Between keys at 1 and 3, time
// 1.5 gives a fraction of 0.5 / 2 = 0.25.
glm::vec4 Blend(const std::vector<AnimationClip::Key>& keys, float time) {
    const int index = KeyAt(keys, time);
    if (index < 0) return keys.front().value;
    if (index + 1 >= static_cast<int>(keys.size())) return keys.back().value;
    const auto& from = keys[static_cast<size_t>(index)];
    const auto& to = keys[static_cast<size_t>(index) + 1];
    const float span = to.time - from.time;
    const float fraction = span > 0 ? (time - from.time) / span : 1.0f;
    return from.value + (to.value - from.value) * fraction;
}

}  // namespace

ClipPlayer::ClipPlayer(std::shared_ptr<const AnimationClip> clip, Object& root) : clip_(std::move(clip)), root_(root) {
    for (const auto& track : clip_->tracks) {
        Target target;
        if (Object* object = FindTarget(root, track.path, clip_->name)) {
            target.object = object;
            if (track.type) {
                target.component = FindComponentOfType(*object, *track.type);
                if (!target.component)
                    Log::Warning("animation {}: {} has no {}", clip_->name, object->Path(), track.type->name);
            }
        }
        // Pushed even when nothing was found, to keep the index in step with the clip's tracks.
        tracks_.push_back(std::move(target));
    }
    for (const auto& call : clip_->calls) {
        callTargets_.emplace_back(FindTarget(root, call.path, clip_->name));
        callArguments_.emplace_back(call.objectPath.empty() ? nullptr : FindTarget(root, call.objectPath, clip_->name));
    }
}

float ClipPlayer::ClipTime(float time) const {
    const float length = clip_->length;
    if (length <= 0) return 0;
    if (!clip_->loop) return std::clamp(time, 0.0f, length);
    // With a length of 2, time 2.5 becomes 0.5 and 4 becomes 0 here, which the return turns into
    // 2.
    const float wrapped = std::fmod(std::max(time, 0.0f), length);
    // The end of a round shows the last pose, not the first of the next.
    return wrapped == 0 && time > 0 ? length : wrapped;
}

void ClipPlayer::Sample(float time) {
    if (!clip_) return;
    const float at = ClipTime(time);
    for (size_t i = 0; i < tracks_.size(); ++i) {
        Target& target = tracks_[i];
        if (!target.object) continue;
        ApplyTrack(clip_->tracks[i], target, at);
    }
}

void ClipPlayer::ApplyTrack(const AnimationClip::Track& track, Target& target, float time) {
    if (track.property == AnimationClip::Property::Field && !target.component) return;
    if (!track.blends) {
        // Before the first key KeyAt gives -1, raised to 0 here so that the first key holds from
        // the start; the -1 in appliedKey therefore matches no real key.
        ApplyStepped(track, target, std::max(0, KeyAt(track.keys, time)));
        return;
    }
    ApplyBlended(track, *target.object, target.component.Get(), Blend(track.keys, time));
}

void ClipPlayer::ApplyBlended(const AnimationClip::Track& track, Object& object, Component* component,
                              glm::vec4 value) {
    switch (track.property) {
        case AnimationClip::Property::Position: object.SetPosition({value.x, value.y}); break;
        case AnimationClip::Property::Scale: object.SetScale({value.x, value.y, value.z}); break;
        case AnimationClip::Property::Rotation: object.SetRotationZ(value.x); break;
        case AnimationClip::Property::Color:
            if (auto* graphic = object.Get<Graphic>()) graphic->color = {value.x, value.y, value.z, value.w};
            break;
        case AnimationClip::Property::Alpha:
            if (auto* graphic = object.Get<Graphic>()) graphic->color.a = value.x;
            break;
        // The field is written through a float pointer, so a blended field track must refer to a
        // float. ApplyTrack has already turned away a missing component.
        case AnimationClip::Property::Field:
            *static_cast<float*>(track.field->access(track.type->castComponent(*component))) = value.x;
            break;
        case AnimationClip::Property::Active: break;
    }
}

void ClipPlayer::ApplyStepped(const AnimationClip::Track& track, Target& target, int key) {
    if (target.appliedKey == key) return;  // stepped values are set when they change, so code may override them
    target.appliedKey = key;
    const AnimationClip::Key& value = track.keys[static_cast<size_t>(key)];
    if (track.property == AnimationClip::Property::Active) {
        target.object->SetActive(value.flag);
        return;
    }
    ReadContext context;
    context.node = &track.node;
    context.self = target.object.Get();
    track.field->type->parse(track.field->access(track.type->castComponent(*target.component)), value.text, context);
}

void ClipPlayer::Call(float from, float to) {
    if (!clip_ || clip_->calls.empty() || to <= from) return;
    const float length = clip_->length;
    if (!clip_->loop || length <= 0) {
        CallRange(from, to, 0);
        return;
    }
    // Starts at the round holding from. With length 2, from 3.5 and to 6.25 the offsets are 2, 4
    // and 6, so a call at 0.25 is made for 4.25 and 6.25.
    const float first = std::floor(std::max(from, 0.0f) / length);
    for (int rounds = 0; rounds < kMaxLoopsPerCall; ++rounds) {
        const float offset = (first + static_cast<float>(rounds)) * length;
        // An offset equal to the end still counts, because a call at clip time 0 falls exactly
        // there.
        if (offset > to) break;
        CallRange(from, to, offset);
    }
}

void ClipPlayer::CallRange(float from, float to, float offset) {
    for (size_t i = 0; i < clip_->calls.size(); ++i) {
        const auto& call = clip_->calls[i];
        const float at = offset + call.time;
        // The lower end is excluded and the upper included, so adjoining stretches do not repeat a
        // call on their border.
        if (at <= from || at > to || !callTargets_[i]) continue;
        // Copied because the clip is shared and const, while the object is the one found below
        // this player's root.
        CallArgument argument = call.call.argument;
        if (!call.objectPath.empty()) argument.object = callArguments_[i];
        CallByName(*callTargets_[i], call.call.type, call.call.operation, argument);
    }
}

float ClipPlayer::Before(float time) {
    return std::nextafter(time, -std::numeric_limits<float>::infinity());
}

void ClipPlayer::Reset() {
    for (auto& target : tracks_) target.appliedKey = -1;
}

}  // namespace engine

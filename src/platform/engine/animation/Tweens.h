#pragma once
// The value-tween service: moves a value from where it is now to a target over a duration.
//
//     TweenScale(*this, glm::vec3(1.1f), 0.3f, Ease::Kick).OnComplete([this] { Done(); });

#include <cstdint>
#include <functional>
#include <memory>

#include "Ease.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {

// A handle to a running tween. It tests false once the tween has ended or been killed; its setters
// are meant for the frame in which the tween was made.
class Tween {
public:
    Tween() = default;
    explicit Tween(uint64_t id) : id_(id) {}

    bool Active() const;
    explicit operator bool() const { return Active(); }
    // Ends the tween now; with complete, it first reaches its end value and calls its callback.
    void Kill(bool complete = false);

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& SetRealTime(bool realTime = true);
    Tween& OnComplete(std::function<void()> callback);
    uint64_t Id() const { return id_; }

private:
    uint64_t id_ = 0;
};

// Runs every tween once a frame, in the update phase. A tween dies silently with its owner and
// survives the owner's deactivation. Durations are at least 0.01 s; time is scaled unless the
// tween asks for real time.
class Tweens {
public:
    static constexpr float kMinDuration = 0.01f;

    static void Install();
    // A tween that hands the eased fraction (0 at the start, 1 at the target) to `apply`.
    static Tween Add(const Living& owner, std::function<void(float eased)> apply, float duration,
                     Ease ease = Ease::Out);
    // A tween of a value from its current reading to a target.
    template <class V>
    static Tween To(const Living& owner, const std::function<V()>& get, std::function<void(V)> set, V target,
                    float duration, Ease ease = Ease::Out) {
        V start = get();
        return Add(
            owner, [start, target, set = std::move(set)](float eased) { set(Mix(start, target, eased)); }, duration,
            ease);
    }
    static void KillAll(const Living& owner, bool complete = false);
    static size_t Count();
    static void Step();
    static void Clear();

    // One running tween; defined where the tweens are stepped.
    struct Entry;
    static Entry* Find(uint64_t id);

private:
    template <class V>
    static V Mix(const V& from, const V& to, float eased) {
        return from + (to - from) * eased;
    }
    static Color Mix(const Color& from, const Color& to, float eased) {
        return {from.r + (to.r - from.r) * eased, from.g + (to.g - from.g) * eased, from.b + (to.b - from.b) * eased,
                from.a + (to.a - from.a) * eased};
    }
};

}  // namespace engine

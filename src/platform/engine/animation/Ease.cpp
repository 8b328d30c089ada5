/*
 * Maps a progress value, clamped to 0..1, onto an easing curve that starts at 0; Kick returns to
 * 0, the others end at 1.
 */
#include "Ease.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kBack = 2.7f;      // overshoot of the back easings
constexpr float kKickPeak = 0.3f;  // the fraction of a kick spent going out

float Cube(float value) {
    return value * value * value;
}

float SmoothStep(float u) {
    return 3 * u * u - 2 * u * u * u;
}

float Kick(float t) {
    if (t < kKickPeak) return 1 - Cube(1 - t / kKickPeak);
    return 1 - SmoothStep((t - kKickPeak) / (1 - kKickPeak));
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return Cube(t);
        case Ease::Out: return 1 - Cube(1 - t);
        case Ease::InOut: return SmoothStep(t);
        // Dips below 0 until t passes 1.7 / 2.7, about 0.63, then climbs to 2.7 - 1.7 = 1.
        case Ease::BackIn: return t * t * (kBack * t - (kBack - 1));
        case Ease::BackOut: {
            const float u = t - 1;
            return 1 + u * u * (kBack * u + (kBack - 1));
        }
        case Ease::Kick: return Kick(t);
    }
    return t;
}

Ease EaseFromNumber(int number) {
    // Relies on Kick having the highest value in the enum; numbers outside the range fall back to
    // Out.
    if (number < 0 || number > static_cast<int>(Ease::Kick)) return Ease::Out;
    return static_cast<Ease>(number);
}

}  // namespace engine

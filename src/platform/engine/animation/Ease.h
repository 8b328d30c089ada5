#pragma once
// Easing curves of tweens, chosen by name or by number.

#include "engine/core/Fields.h"

namespace engine {

// How a tween spends its time. Kick runs out to the target by 0.3 of the time and back to the start.
enum class Ease { Linear, In, Out, InOut, BackIn, BackOut, Kick };

// The eased fraction for a time fraction t from 0 to 1 (t is clamped).
float Evaluate(Ease ease, float t);
// The easing with this number, or Out when the number names none.
Ease EaseFromNumber(int number);

}  // namespace engine

ENGINE_ENUM(engine::Ease, "linear", "in", "out", "in-out", "back-in", "back-out", "kick");

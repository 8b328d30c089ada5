/*
 * Steps the game clock: a 0.02 s frame at scale 0.5 adds 0.01 s of scaled time.
 */
#include "Time.h"

namespace engine {

void Time::Advance(double realSeconds) {
    ++frame_;
    unscaledDelta_ = static_cast<float>(realSeconds);
    delta_ = unscaledDelta_ * scale_;
    realTime_ += realSeconds;
    time_ += static_cast<double>(delta_);
}

// Leaves the fixed step and target frame rate as set.
void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    scale_ = 1;
    time_ = realTime_ = 0;
    frame_ = 0;
}

}  // namespace engine

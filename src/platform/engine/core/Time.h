#pragma once
// The game clock: scaled and real time, the time scale and the frame count.

#include <cstdint>

namespace engine {

// Frame timing. Scaled time stands still at time scale 0; real time never does.
class Time {
public:
    static float Delta() { return delta_; }
    static float UnscaledDelta() { return unscaledDelta_; }
    static double Now() { return time_; }
    static double RealNow() { return realTime_; }
    static float Scale() { return scale_; }
    static void SetScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
    static uint64_t Frame() { return frame_; }
    static float FixedDelta() { return fixedDelta_; }
    static void SetFixedDelta(float step) { fixedDelta_ = step; }
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }

    // Moves the clocks by one frame of the given real length.
    static void Advance(double realSeconds);
    static void Reset();

private:
    static inline float delta_ = 0, unscaledDelta_ = 0, scale_ = 1, fixedDelta_ = 0.02f;
    static inline double time_ = 0, realTime_ = 0;
    static inline uint64_t frame_ = 0;
    static inline int targetFrameRate_ = 60;
};

}  // namespace engine

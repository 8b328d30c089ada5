/*
 * Draws 64-bit numbers from four words of state and maps them onto int and float ranges. Both
 * ranges take their draws from Next, so the order of calls on a stream decides what each caller
 * gets; an empty int range draws nothing.
 */
#include "Random.h"

#include <chrono>

namespace engine {

namespace {

constexpr int kFloatBits = 24;  // a float's significand: every value of the grid is exact

uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie from 1 to 63, as a shift by 64 is undefined.
uint64_t RotateLeft(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix advances the local seed through its reference, so each word comes from a different
    // step.
    for (auto& word : state_) word = SplitMix(seed);
}

uint64_t Random::Next() {
    const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Lemire's multiply-and-reject: unbiased, and one draw nearly always.
    const uint32_t span = static_cast<uint32_t>(int64_t(max) - int64_t(min));
    // This is 2^32 modulo span. For a span of 6 it is 4, so products whose low half is below 4 are
    // drawn again.
    const uint32_t threshold = static_cast<uint32_t>(-span) % span;
    for (;;) {
        const uint64_t product = uint64_t(Next32()) * span;
        if (static_cast<uint32_t>(product) >= threshold) return static_cast<int>(int64_t(min) + int64_t(product >> 32));
    }
}

float Random::Range(float min, float max) {
    constexpr float kSteps = float((1u << kFloatBits) - 1);
    // The top 24 bits divided by 2^24 - 1 reach both 0 and exactly 1.
    const float unit = float(Next() >> (64 - kFloatBits)) / kSteps;
    return min + (max - min) * unit;
}

Random& Random::Shared() {
    static Random shared(uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
    return shared;
}

}  // namespace engine

/*
 * Turns a 64-bit state into a repeatable stream of numbers: Next steps the state and scrambles its
 * old value, and Value and both Range methods reshape that result.
 */
#include "Random.h"

namespace engine {

namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kStream = 0xDA3E39CB94B95BDBULL;
constexpr float kToUnit = 1.0f / 16777216.0f;  // 24 bits, so that the result stays below 1

}  // namespace

void Random::Seed(uint64_t seed) {
    state_ = 0;
    // The low bit keeps the increment odd, which the state needs to pass through every 64-bit
    // value.
    increment_ = (kStream << 1u) | 1u;
    Next();
    state_ += seed;
    Next();
}

uint32_t Random::Next() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    // With a rotation of 0 the mask turns 32 into 0, since a shift by the full width is undefined.
    return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
}

float Random::Value() {
    return static_cast<float>(Next() >> 8u) * kToUnit;
}

float Random::Range(float a, float b) {
    return a + (b - a) * Value();
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<uint32_t>(high - low);
    return low + static_cast<int>(Next() % span);
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace engine

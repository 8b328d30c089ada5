#pragma once
// A small seedable random generator, so that one seed gives one run.

#include <cstdint>

namespace engine {

// A 64-bit permuted congruential generator. Effects take their numbers from one of these: their
// own, or the shared one that the game seeds at start-up.
class Random {
public:
    explicit Random(uint64_t seed = kDefaultSeed) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t Next();
    // Uniform in [0, 1).
    float Value();
    // Uniform between two bounds, in either order.
    float Range(float a, float b);
    // Uniform integer in [low, high); low when the range is empty.
    int Range(int low, int high);

    // The generator that effects use unless given their own.
    static Random& Shared();

    static constexpr uint64_t kDefaultSeed = 0x853C49E6748FEA9BULL;

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};

}  // namespace engine

#pragma once
// Seedable pseudo-random numbers: one shared stream for the whole game, and streams of their own
// for subsystems that must not disturb it.

#include <cstdint>
#include <span>
#include <utility>

namespace engine {

// A xoshiro256** generator. The same seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(uint64_t seed) { Seed(seed); }
    void Seed(uint64_t seed);

    uint64_t Next();
    // An int from min up to but not including max; min when the range is empty.
    int Range(int min, int max);
    // A float from min to max, both included.
    float Range(float min, float max);
    // A float from 0 to 1, both included.
    float Value() { return Range(0.0f, 1.0f); }
    // Puts the items in a uniformly random order.
    template <class T>
    void Shuffle(std::span<T> items) {
        for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[size_t(Range(0, int(i)))]);
    }

    // The game's shared stream: seeded from the clock unless seeded on purpose (the driver's --seed).
    static Random& Shared();
    static void SeedShared(uint64_t seed) { Shared().Seed(seed); }

private:
    uint32_t Next32() { return static_cast<uint32_t>(Next() >> 32); }

    uint64_t state_[4] = {};
};

}  // namespace engine

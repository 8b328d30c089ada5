#pragma once
// Shuffles a list in place.

#include <span>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace data {

// Puts a list in a random order, such as the customers of a level.
class ListShuffler {
public:
    // Every order equally likely, drawn from the game's shared random stream.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        // One generator for the whole run, seeded from the clock when first used (or from the
        // driver's seed), so that a seeded run shuffles the same way twice.
        engine::Random& rng = engine::Random::Shared();
        size_t n = list.size();
        while (n > 1) {
            const size_t k = static_cast<size_t>(rng.Range(0, static_cast<int>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }
};

}  // namespace data

#pragma once
// Shuffles a list in place.

#include <span>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace data {

class ListShuffler {
public:
    // Every order equally likely, drawn from the game's shared random stream.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        size_t n = list.size();
        while (n > 1) {
            const size_t k = static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }
};

}  // namespace data

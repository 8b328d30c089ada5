#pragma once
// What the fuzz targets share: the input as text, with its first byte picking one of a reader's
// entry points, and a quieter log.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

// A fuzz input: `pick` chooses what reads `text`; an empty input picks 0 and reads nothing.
struct Input {
    uint8_t pick = 0;
    std::string_view text;
};

inline Input Split(const uint8_t* data, size_t size) {
    if (size == 0) return {};
    return {data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)};
}

inline std::string_view Whole(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Warnings about bad input are the expected outcome of nearly every run: only errors are printed.
inline void Quiet() {
    static const bool once = (engine::Log::SetQuiet(true), true);
    (void)once;
}

using Reader = void (*)(std::string_view);

// Runs the reader that the input's first byte picks on the rest of it.
template <size_t N>
int RunPicked(const Reader (&readers)[N], const uint8_t* data, size_t size) {
    Quiet();
    const Input input = Split(data, size);
    readers[input.pick % N](input.text);
    return 0;
}

// Stops the run as a finding: a property of the reader that must hold for any input.
[[noreturn]] inline void Fail() {
    __builtin_trap();
}

}  // namespace fuzz

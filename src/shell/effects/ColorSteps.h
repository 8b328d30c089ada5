#pragma once
// Colours as the colour steps of the interpolation routines see them.

#include <algorithm>
#include <cmath>

#include "engine/core/Color.h"

namespace shell {

// A float colour in 8-bit channels, each rounded, as the routines step colours.
inline engine::Color32 ToColor32(const engine::Color& color) {
    auto byte = [](float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace shell

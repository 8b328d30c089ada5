#pragma once
// Colours as four floats; the 8-bit form is for pixels and colour steps that truncate.

#include <cstdint>

namespace engine {

// A colour with straight alpha, each channel 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    bool operator==(const Color&) const = default;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// A colour of four 8-bit channels.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color32&) const = default;
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
};

}  // namespace engine

#pragma once
// Values that effects take as constants, as random picks between two, or as curves over a lifetime.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"

namespace engine {

// A number, or a random pick between two: "5" or "3 8".
struct Range {
    float min = 0, max = 0;
    float Pick(Random& random) const { return min == max ? min : random.Range(min, max); }
};

// A colour, or a random blend between two: "#ffffff" or "#ffd27a #ff7a3d".
struct ColorRange {
    Color a, b;
    Color Pick(Random& random) const;
};

// A number over a fraction of a lifetime, linear between keys: "0 1, 0.5 1.4, 1 0". Empty is 1.
struct Curve {
    std::vector<std::pair<float, float>> keys;
    float Evaluate(float t) const;
};

// A colour over a fraction of a lifetime or a length: "0 #ffffff, 1 #ffffff00". Empty is white.
struct Gradient {
    std::vector<std::pair<float, Color>> keys;
    Color Evaluate(float t) const;
};

// The product of two colours, channel by channel.
Color Multiply(const Color& a, const Color& b);
// A colour as vertices take it, its alpha times that of the alpha groups above.
Color32 ToBytes(const Color& color, float alpha);

void ParseScalar(Range& out, std::string_view text, const ReadContext& context);
std::string FormatScalar(const Range& value);
void ParseScalar(ColorRange& out, std::string_view text, const ReadContext& context);
std::string FormatScalar(const ColorRange& value);
void ParseScalar(Curve& out, std::string_view text, const ReadContext& context);
std::string FormatScalar(const Curve& value);
void ParseScalar(Gradient& out, std::string_view text, const ReadContext& context);
std::string FormatScalar(const Gradient& value);

}  // namespace engine

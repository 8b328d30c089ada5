/*
 * Reads, writes and evaluates the values that effects are tuned with. Text goes through ParsePair
 * for a constant or random pick and through ParseKeys for curves and gradients, and the Format
 * functions write the same forms back. At run time Pick draws one value from a pair, while
 * Evaluate hands the keys to Sample, which needs them ordered by time. Multiply and ToBytes then
 * turn the resulting colours into vertex colours.
 */
#include "ParticleValues.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float Number(std::string_view word, const ReadContext& context) {
    double value = 0;
    if (!text::ParseFloat(word, value)) context.Fail(fmt::format("\"{}\" is not a number", word));
    return static_cast<float>(value);
}

Color Colour(std::string_view word, const ReadContext& context) {
    Color color;
    detail::ParseScalar(color, word, context);
    return color;
}

// "t value, t value, ...", in order of t.
template <class V, class ParseValue>
std::vector<std::pair<float, V>> ParseKeys(std::string_view text, const ReadContext& context, ParseValue parse) {
    std::vector<std::pair<float, V>> keys;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        // Without a comma the length is npos, so the entry is all the remaining text.
        const std::string_view entry = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        auto words = text::SplitWords(entry);
        // Blank entries are skipped, so a trailing comma does no harm and empty text gives no
        // keys.
        if (words.empty()) continue;
        // Both words are indexed next, so this relies on Fail not returning.
        if (words.size() != 2) context.Fail(fmt::format("\"{}\" is not \"time value\"", entry));
        keys.emplace_back(Number(words[0], context), parse(words[1], context));
        // Equal times are allowed and make a jump: with "0 1, 0.5 1, 0.5 3, 1 3" the value is 1 at
        // 0.5 and 3 just after it.
        if (keys.size() > 1 && keys.back().first < keys[keys.size() - 2].first)
            context.Fail("keys must be in order of time");
    }
    return keys;
}

// "a" or "a b": one value, or the two bounds of a random pick.
template <class V, class ParseValue>
void ParsePair(std::string_view text, const ReadContext& context, ParseValue parse, std::string_view what, V& first,
               V& second) {
    auto words = text::SplitWords(text);
    if (words.empty() || words.size() > 2) context.Fail(fmt::format("\"{}\" is not {} or two", text, what));
    first = parse(words[0], context);
    // A single word fills both bounds, which Pick recognises as a constant and FormatPair writes
    // as one word again.
    second = words.size() > 1 ? parse(words[1], context) : first;
}

template <class V, class Format>
std::string FormatPair(const V& first, const V& second, Format format) {
    return first == second ? format(first) : format(first) + " " + format(second);
}

// Needs at least one key, which both Evaluate methods check. Times outside the keys hold the first
// or last value. For "0 1, 0.5 1.4, 1 0" at 0.75 the last two keys are mixed half and half, giving
// 0.7.
template <class V>
V Sample(const std::vector<std::pair<float, V>>& keys, float t, V (*mix)(const V&, const V&, float)) {
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].first) continue;
        const float span = keys[i].first - keys[i - 1].first;
        return mix(keys[i - 1].second, keys[i].second, span > 0 ? (t - keys[i - 1].first) / span : 1.0f);
    }
    return keys.back().second;
}

// Takes its numbers by reference only to fit the mix pointer of Sample.
float MixNumber(const float& a, const float& b, float t) {
    return a + (b - a) * t;
}

template <class V, class Format>
std::string FormatKeys(const std::vector<std::pair<float, V>>& keys, Format format) {
    std::string text;
    for (const auto& [t, value] : keys) {
        if (!text.empty()) text += ", ";
        text += text::FormatFloat(t) + " " + format(value);
    }
    return text;
}

}  // namespace

Color ColorRange::Pick(Random& random) const {
    // One draw serves all four channels, so the result lies on the straight blend between the two
    // colours. Equal bounds use up no random number.
    return a == b ? a : Mix(a, b, random.Value());
}

float Curve::Evaluate(float t) const {
    // Without keys the factor is 1, which leaves the size it multiplies unchanged.
    return keys.empty() ? 1.0f : Sample<float>(keys, t, &MixNumber);
}

Color Gradient::Evaluate(float t) const {
    return keys.empty() ? Color{} : Sample<Color>(keys, t, &Mix);
}

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color32 ToBytes(const Color& color, float alpha) {
    // Clamping comes before the cast, since 1.2 would become 306 and wrap to 50 in a byte.
    // Rounding sends 0.5 to 128.
    auto byte = [](float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a * alpha)};
}

void ParseScalar(Range& out, std::string_view text, const ReadContext& context) {
    ParsePair<float>(text, context, &Number, "a number", out.min, out.max);
}

std::string FormatScalar(const Range& value) {
    return FormatPair(value.min, value.max, [](float number) { return text::FormatFloat(number); });
}

void ParseScalar(ColorRange& out, std::string_view text, const ReadContext& context) {
    ParsePair<Color>(text, context, &Colour, "a colour", out.a, out.b);
}

std::string FormatScalar(const ColorRange& value) {
    return FormatPair(value.a, value.b, [](const Color& color) { return detail::FormatScalar(color); });
}

void ParseScalar(Curve& out, std::string_view text, const ReadContext& context) {
    out.keys = ParseKeys<float>(text, context, &Number);
}

std::string FormatScalar(const Curve& value) {
    return FormatKeys(value.keys, [](float number) { return text::FormatFloat(number); });
}

void ParseScalar(Gradient& out, std::string_view text, const ReadContext& context) {
    out.keys = ParseKeys<Color>(text, context, &Colour);
}

std::string FormatScalar(const Gradient& value) {
    return FormatKeys(value.keys, [](const Color& color) { return detail::FormatScalar(color); });
}

}  // namespace engine

/*
 * Turns preference values into text and back, choosing the form by the value's type. A type name
 * picks the parser, and text that does not fit its type gives no value instead of a partial one.
 */
#include "PreferenceValue.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {

namespace {

// Looked up by the variant's index, so the order must follow PreferenceValue's alternatives: 2 is
// "long" because int64_t comes third.
constexpr std::string_view kTypeNames[] = {"int", "float", "long", "bool", "string"};

template <class T>
std::optional<PreferenceValue> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x" stops at the x and gives none, as do empty text, a
    // leading space and 3000000000 for an int, which is out of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return PreferenceValue(value);
}

std::optional<PreferenceValue> ParseBool(std::string_view text) {
    if (text == "true" || text == "1") return PreferenceValue(true);
    if (text == "false" || text == "0") return PreferenceValue(false);
    return std::nullopt;
}

}  // namespace

std::string_view PreferenceValues::TypeNameAt(size_t typeIndex) {
    return typeIndex < std::size(kTypeNames) ? kTypeNames[typeIndex] : "unknown";
}

std::string PreferenceValues::ToText(const PreferenceValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::string>)
                return held;
            else if constexpr (std::is_same_v<T, bool>)
                return held ? "true" : "false";
            else
                return fmt::format("{}", held);
        },
        value);
}

std::optional<PreferenceValue> PreferenceValues::Parse(std::string_view type, std::string_view text) {
    if (type == "int") return ParseNumber<int32_t>(text);
    if (type == "float") return ParseNumber<float>(text);
    if (type == "long") return ParseNumber<int64_t>(text);
    if (type == "bool") return ParseBool(text);
    if (type == "string") return PreferenceValue(std::string(text));
    return std::nullopt;
}

}  // namespace engine

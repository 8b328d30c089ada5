#pragma once
// The five kinds of value the preferences store keeps, and their names and text for the driver.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// int (32-bit), float, long (64-bit), bool or string; the index is the type's code in the store.
using PreferenceValue = std::variant<int32_t, float, int64_t, bool, std::string>;

// Names and text forms of preference values, independent of the locale.
class PreferenceValues {
public:
    // "int", "float", "long", "bool" or "string".
    static std::string_view TypeName(const PreferenceValue& value) { return TypeNameAt(value.index()); }
    static std::string_view TypeNameAt(size_t typeIndex);
    static std::string ToText(const PreferenceValue& value);
    // A value of the named type from its text: "int" "12", "bool" "true", "float" "0.5" ...
    static std::optional<PreferenceValue> Parse(std::string_view type, std::string_view text);
};

}  // namespace engine

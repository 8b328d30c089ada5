#pragma once
// Reads enumeration values from their names, as saved records, remote values and tables give them.

#include <optional>
#include <string_view>

#include "engine/core/Fields.h"

namespace data {

// Finds an enumeration value by its name, letter case ignored.
class EnumParser {
public:
    // The value named `value`; `defaultValue` when the text is empty or names no value.
    template <class T>
    static T ToEnum(std::string_view value, T defaultValue) {
        const auto found = Find<T>(value);
        return found ? *found : defaultValue;
    }

    template <class T>
    static std::optional<T> Find(std::string_view value) {
        if (value.empty()) return std::nullopt;
        const auto names = engine::EnumNames<T>::Get();
        for (size_t i = 0; i < names.size(); ++i)
            if (SameIgnoringCase(names[i], value)) return static_cast<T>(i);
        return std::nullopt;
    }

    // The value's name, or its number when it has none.
    template <class T>
    static std::string Name(T value) {
        const auto names = engine::EnumNames<T>::Get();
        const auto index = static_cast<size_t>(value);
        if (static_cast<int>(value) >= 0 && index < names.size()) return std::string(names[index]);
        return std::to_string(static_cast<int>(value));
    }

private:
    static bool SameIgnoringCase(std::string_view a, std::string_view b);
};

}  // namespace data

#pragma once
// Reads an enumeration value from text, with a fallback.

#include <cctype>
#include <cstdint>
#include <string_view>

#include "engine/core/Fields.h"

namespace data {

class EnumParser {
public:
    // The value whose name matches the text, letter case ignored, or whose number the text holds;
    // the fallback for an empty text, an unknown name or a number that names no value.
    template <class T>
    static T ToEnum(std::string_view value, T defaultValue) {
        const auto names = engine::EnumNames<T>::Get();
        value = Trimmed(value);
        if (value.empty()) return defaultValue;
        for (size_t i = 0; i < names.size(); ++i)
            if (SameIgnoringCase(names[i], value)) return static_cast<T>(i);
        int64_t number = 0;
        if (engine::text::ParseInt(value, number) && number >= 0 && number < static_cast<int64_t>(names.size()))
            return static_cast<T>(number);
        return defaultValue;
    }

private:
    static bool SameIgnoringCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    }
    static std::string_view Trimmed(std::string_view text) {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
        return text;
    }
};

}  // namespace data

#pragma once
// Turns saved records into their XML text and back.

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "RecordXml.h"

namespace data {

// The XML text form of every record kept in the preferences: a declaration, then one root element
// named by the record's kind ("ProgressInfo", "ArrayOfString", "dictionary", "dateTime").
class StringSerializer {
public:
    // The text of a value; writing errors pass to the caller.
    template <class T>
    static std::string SerializeObject(const T& toSerialize) {
        return Declaration() + engine::WriteXml(xml::WriteValue(toSerialize, xml::ElementNameOf<T>()), false);
    }
    // None gives the empty text.
    template <class T>
    static std::string SerializeObject(const std::optional<T>& toSerialize) {
        return toSerialize ? SerializeObject(*toSerialize) : std::string();
    }
    template <class T>
    static std::string SerializeObject(const std::shared_ptr<T>& toSerialize) {
        return toSerialize ? SerializeObject(*toSerialize) : std::string();
    }

    // The value read from a text, or none when the text is empty, not XML, has another root or
    // holds a value that does not convert. Never throws.
    template <class T>
    static std::optional<T> DeserializeObject(std::string_view toDeserialize) {
        try {
            auto root = ParseRoot(toDeserialize, xml::ElementNameOf<T>());
            if (!root) return std::nullopt;
            T value{};
            xml::ReadValue(value, *root);
            return value;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

private:
    static std::string Declaration();
    // The root element when the text is XML whose root has that name.
    static std::optional<engine::Node> ParseRoot(std::string_view text, const std::string& rootName);
};

}  // namespace data

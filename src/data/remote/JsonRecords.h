#pragma once
// Described records read from the JSON texts of remote configuration.

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace data {

// Reads JSON into any record that describes its fields, through that one description. Members
// that the record lacks are ignored and null leaves a field as it is. An enumeration may come
// as its number or its name; a text field takes an object or array as its JSON text, and a
// record field takes a text that holds the record's JSON. Malformed or mistyped JSON, and
// nesting too deep to be honest data, throw JsonError.
class JsonRecords {
public:
    class JsonError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The record, or none for a JSON null.
    template <class T>
    static std::optional<T> Parse(std::string_view text) {
        T record{};
        if (!Read(*engine::TypeOf<T>(), &record, text)) return std::nullopt;
        return record;
    }
    // The list of records, or none for a JSON null.
    template <class T>
    static std::optional<std::vector<T>> ParseList(std::string_view text) {
        std::vector<T> list;
        if (!ReadList(*engine::ValueTypeOf<std::vector<T>>(), &list, text)) return std::nullopt;
        return list;
    }

private:
    static bool Read(const engine::TypeInfo& type, void* record, std::string_view text);
    static bool ReadList(const engine::ValueType& listType, void* list, std::string_view text);
};

}  // namespace data

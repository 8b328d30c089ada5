#pragma once
// The element form of saved records: one element per field, lists as one element per item named
// by the item's kind, dates as XML date texts. Shared by the serializer and the dictionary.

#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"

namespace data::xml {

// The element name of a lone value of this kind: "int", "dateTime", "ArrayOfString", a record's name.
std::string ElementName(const engine::ValueType& type);

// Writes a value as an element with the given tag.
engine::Node Write(const engine::ValueType& type, const void* value, std::string_view tag);

// Reads a value from its element into a value that already holds its defaults: members absent from
// the element keep them, elements that name no member are skipped. Throws engine::LoadError on a
// value that does not convert or on an element out of place.
void Read(const engine::ValueType& type, void* value, const engine::Node& element);

template <class V>
engine::Node WriteValue(const V& value, std::string_view tag) {
    return Write(*engine::ValueTypeOf<V>(), &value, tag);
}

template <class V>
void ReadValue(V& value, const engine::Node& element) {
    Read(*engine::ValueTypeOf<V>(), &value, element);
}

template <class V>
std::string ElementNameOf() {
    return ElementName(*engine::ValueTypeOf<V>());
}

}  // namespace data::xml

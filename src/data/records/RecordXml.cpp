/*
 * Turns values into element trees and back, guided by run-time type descriptions instead of code
 * per record. Write and Read switch on the shape of a type, and records and lists call them again
 * for each field or item, so nesting follows the data. Values travel as untyped pointers, so the
 * type passed along must be that of the object pointed to. Reading works in place: if it throws
 * part way, the fields read before that keep their new values.
 */
#include "RecordXml.h"

#include <fmt/format.h>

#include <cctype>

namespace data::xml {

using engine::FieldInfo;
using engine::LoadError;
using engine::Node;
using engine::ValueType;

namespace {

std::string Capitalised(std::string name) {
    // The cast matters because toupper is undefined for negative char values.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

Node WriteRecordElement(const engine::TypeInfo& record, const void* value, std::string_view tag) {
    Node node;
    node.tag = tag;
    for (const FieldInfo& field : record.fields)
        node.children.push_back(Write(*field.type, field.Access(value), field.name));
    return node;
}

// Items carry their kind's name, not the field's, and reading matches on that same name.
Node WriteListElement(const ValueType& type, const void* list, std::string_view tag) {
    Node node;
    node.tag = tag;
    const ValueType& item = *type.element();
    const std::string itemTag = ElementName(item);
    const size_t count = type.size(list);
    for (size_t i = 0; i < count; ++i)
        node.children.push_back(Write(item, type.at(const_cast<void*>(list), i), itemTag));
    return node;
}

void ReadRecordElement(const engine::TypeInfo& record, void* value, const Node& element) {
    for (const Node& child : element.children) {
        // Matching is by name, so the order of elements is free; a repeated scalar element leaves
        // the last value.
        const FieldInfo* field = record.FindField(child.tag);
        if (field) Read(*field->type, field->access(value), child);
    }
}

void ReadListElement(const ValueType& type, void* list, const Node& element) {
    const ValueType& item = *type.element();
    const std::string itemTag = ElementName(item);
    // Emptied first so that saved items replace the defaults. A new MapInfo already holds four
    // star counts; four saved ones would otherwise make eight.
    type.resize(list, 0);
    for (const Node& child : element.children) {
        if (child.tag != itemTag) continue;
        const size_t index = type.size(list);
        type.resize(list, index + 1);
        // The item's address is taken after the list has grown, as growing may move the storage.
        Read(item, type.at(list, index), child);
    }
}

void ReadScalarElement(const ValueType& type, void* value, const Node& element) {
    // A scalar has only text, so child elements mean the data has another shape.
    if (!element.children.empty()) throw LoadError(element, fmt::format("{} holds elements", element.tag));
    engine::ReadContext context;
    context.node = &element;
    type.parse(value, element.text, context);
}

}  // namespace

std::string ElementName(const ValueType& type) {
    switch (type.shape) {
        case ValueType::Shape::Record: return type.record()->name;
        // Nested lists repeat the prefix: a list of int lists is "ArrayOfArrayOfInt".
        case ValueType::Shape::List: return "ArrayOf" + Capitalised(ElementName(*type.element()));
        case ValueType::Shape::Custom:
        case ValueType::Shape::Scalar: return type.elementName;
    }
    return type.elementName;
}

Node Write(const ValueType& type, const void* value, std::string_view tag) {
    switch (type.shape) {
        case ValueType::Shape::Record: return WriteRecordElement(*type.record(), value, tag);
        case ValueType::Shape::List: return WriteListElement(type, value, tag);
        case ValueType::Shape::Custom: {
            // Custom writers append to a parent, so a temporary one catches the element. Exactly
            // one must arrive, since Write returns a single node.
            Node holder;
            type.writeElements(value, tag, holder);
            if (holder.children.size() != 1) throw LoadError(fmt::format("{} wrote no single element", tag));
            return std::move(holder.children.front());
        }
        case ValueType::Shape::Scalar: break;
    }
    Node node;
    node.tag = tag;
    node.text = type.format(value);
    return node;
}

// Lists are replaced and records are merged field by field; a custom type decides for itself, and
// the dictionary adds to the entries it already has.
void Read(const ValueType& type, void* value, const Node& element) {
    switch (type.shape) {
        case ValueType::Shape::Record: ReadRecordElement(*type.record(), value, element); return;
        case ValueType::Shape::List: ReadListElement(type, value, element); return;
        case ValueType::Shape::Custom: {
            engine::ReadContext context;
            context.node = &element;
            type.readElement(value, element, context);
            return;
        }
        case ValueType::Shape::Scalar: ReadScalarElement(type, value, element); return;
    }
}

}  // namespace data::xml

/*
 * Reads JSON by rebuilding it as an engine::Node and letting engine::ReadFields fill the record
 * from that. Text passes CheckDepth and the parser, then ToNode, which recurses through AddField
 * and Element into nested records and lists. Errors from the parser and from the field reader are
 * rethrown as JsonError, so callers have one type to expect. A top-level JSON null is no error:
 * Read and ReadList return false and leave the target untouched.
 */
#include "JsonRecords.h"

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"

namespace data {

using nlohmann::json;
using JsonError = JsonRecords::JsonError;

namespace {

// Remote records nest a few levels; anything deeper is refused before it is parsed.
constexpr int kMaxDepth = 32;

// Scans the raw characters in one loop without recursion, before the parser builds anything. 32
// open brackets pass and the 33rd throws. It does not check that brackets match, which is left to
// the parser.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string. Brackets inside
            // strings must not count towards the depth.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if ((c == '[' || c == '{') && ++depth > kMaxDepth)
            throw JsonError("the JSON nests too deeply");
        else if (c == ']' || c == '}')
            --depth;
    }
}

json ParseText(std::string_view text) {
    CheckDepth(text);
    try {
        return json::parse(text);
    } catch (const json::exception& error) {
        throw JsonError(error.what());
    }
}

// Declared ahead because ToNode reaches Element through AddField, and Element calls ToNode again
// for nested records.
void ToNode(const engine::TypeInfo& type, const json& object, engine::Node& node);

// A record may come as an object, or as a text that holds one.
json AsObject(const json& value, const std::string& name) {
    if (value.is_object()) return value;
    if (value.is_string()) {
        // Unwraps one level of text only: a text whose JSON is itself a text fails the object
        // check and throws below.
        json parsed = ParseText(value.get<std::string>());
        if (parsed.is_object()) return parsed;
    }
    throw JsonError(fmt::format("\"{}\" is no object", name));
}

std::string ScalarText(const engine::ValueType& type, const json& value, const std::string& name) {
    switch (value.type()) {
        case json::value_t::string: return value.get<std::string>();
        case json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case json::value_t::number_integer: return std::to_string(value.get<int64_t>());
        case json::value_t::number_unsigned: return std::to_string(value.get<uint64_t>());
        case json::value_t::number_float: return value.dump();
        default: break;
    }
    // Objects and arrays arrive here. Comparing the address works as a type test only if
    // ValueTypeOf yields one shared description per type.
    if (&type == engine::ValueTypeOf<std::string>()) return value.dump();
    throw JsonError(fmt::format("\"{}\" needs a single value", name));
}

engine::Node Element(const engine::ValueType& type, const json& value, const std::string& name) {
    engine::Node element;
    element.tag = name;
    if (type.shape == engine::ValueType::Shape::Record)
        ToNode(*type.record(), AsObject(value, name), element);
    else if (type.shape == engine::ValueType::Shape::Scalar)
        element.SetAttribute("value", ScalarText(type, value, name));
    else
        throw JsonError(fmt::format("\"{}\" holds a kind of list this reader does not take", name));
    return element;
}

// One field's JSON value as the attribute or elements its description reads; an optional
// field takes the form of the value it holds.
void AddField(const engine::ValueType& fieldType, const std::string& key, const json& value, engine::Node& node) {
    switch (fieldType.shape) {
        case engine::ValueType::Shape::Scalar: node.SetAttribute(key, ScalarText(fieldType, value, key)); break;
        case engine::ValueType::Shape::Record: node.children.push_back(Element(fieldType, value, key)); break;
        case engine::ValueType::Shape::List:
            if (!value.is_array()) throw JsonError(fmt::format("\"{}\" is no list", key));
            // Items become sibling elements that share the field's name: a list "rewards" of two
            // records gives two children tagged "rewards", in the order of the array.
            for (const json& item : value) node.children.push_back(Element(*fieldType.element(), item, key));
            break;
        case engine::ValueType::Shape::Optional: AddField(*fieldType.element(), key, value, node); break;
        case engine::ValueType::Shape::Custom: break;
    }
}

void ToNode(const engine::TypeInfo& type, const json& object, engine::Node& node) {
    for (const auto& [key, value] : object.items()) {
        const engine::FieldInfo* field = type.FindField(key);
        // Leaving the key out of the node is what lets an unknown or null member pass without
        // touching the record.
        if (!field || value.is_null()) continue;
        AddField(*field->type, key, value, node);
    }
}

void ReadInto(const engine::TypeInfo& type, void* record, const json& object) {
    engine::Node node;
    node.tag = type.name;
    ToNode(type, AsObject(object, type.name), node);
    engine::ReadContext context;
    // The context holds a pointer to the local node, so it must not be used after this function
    // returns.
    context.node = &node;
    try {
        engine::ReadFields(type, record, node, context, false);
    } catch (const engine::LoadError& error) {
        throw JsonError(error.what());
    }
}

}  // namespace

bool JsonRecords::Read(const engine::TypeInfo& type, void* record, std::string_view text) {
    // Parsing finishes before the record is touched, so malformed text leaves it unchanged. A
    // value that fails later, in ReadInto, may leave it partly filled; Parse then drops its local
    // record.
    const json parsed = ParseText(text);
    if (parsed.is_null()) return false;
    ReadInto(type, record, parsed);
    return true;
}

bool JsonRecords::ReadList(const engine::ValueType& listType, void* list, std::string_view text) {
    const json parsed = ParseText(text);
    if (parsed.is_null()) return false;
    if (!parsed.is_array()) throw JsonError("the JSON is no list");
    const engine::ValueType& itemType = *listType.element();
    if (itemType.shape != engine::ValueType::Shape::Record) throw JsonError("only lists of records are read");
    // Sized to the array up front so that items keep their positions. A null item is skipped but
    // keeps its slot: a list of a record, null and a record gives three entries, the middle one as
    // resize made it.
    listType.resize(list, parsed.size());
    for (size_t i = 0; i < parsed.size(); ++i) {
        if (parsed[i].is_null()) continue;
        ReadInto(*itemType.record(), listType.at(list, i), parsed[i]);
    }
    return true;
}

}  // namespace data

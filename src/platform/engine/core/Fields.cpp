/*
 * Turns element trees into C++ instances and back by walking type descriptions instead of knowing
 * the types. ReadFields matches attributes and child elements to fields by name and hands each
 * value to the reader for its shape, which comes back to ReadFields for nested records;
 * WriteFields mirrors that walk. Scalars pass through the parse and format functions in detail,
 * whose text forms must agree so that written data reads back. References by path may be queued in
 * the read context and bound later, so the nodes, the objects and the fields being filled must
 * stay in place until that queue has run.
 */
#include "Fields.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "Object.h"

namespace engine {

namespace {

// The map is a local static so that it is built on first use: ENGINE_TYPE registers kinds during
// static initialisation, when a global map in this file might not exist yet. The transparent
// comparison lets a string_view be looked up without making a string.
std::map<std::string, const TypeInfo*, std::less<>>& Registry() {
    static std::map<std::string, const TypeInfo*, std::less<>> registry;
    return registry;
}

std::map<std::string, AssetNames::Checker, std::less<>>& Checkers() {
    static std::map<std::string, AssetNames::Checker, std::less<>> checkers;
    return checkers;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// The pieces are views into the given text and live no longer than it does. Empty pieces before a
// comma are kept and an empty last piece is dropped: "a,,b" gives three items, "a," gives one and
// an empty text gives none.
std::vector<std::string_view> SplitList(std::string_view text) {
    std::vector<std::string_view> items;
    while (true) {
        size_t comma = text.find(',');
        std::string_view item = Trim(text.substr(0, comma));
        if (!item.empty() || comma != std::string_view::npos) items.push_back(item);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return items;
}

// The array's size sets how many numbers the text must hold, no more and no fewer. Numbers may be
// parted by spaces or commas, as SplitWords treats both alike.
template <size_t N>
void ParseFloats(float (&out)[N], std::string_view text, const ReadContext& context) {
    auto words = text::SplitWords(text);
    if (words.size() != N) context.Fail(fmt::format("expected {} numbers, found \"{}\"", N, text));
    for (size_t i = 0; i < N; ++i) {
        double value = 0;
        if (!text::ParseFloat(words[i], value)) context.Fail(fmt::format("\"{}\" is not a number", words[i]));
        out[i] = static_cast<float>(value);
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
bool ParseHexColor(std::string_view text, Color32& out) {
    if (text.empty() || text.front() != '#') return false;
    text.remove_prefix(1);
    std::vector<int> digits;
    for (char c : text) {
        int digit = HexDigit(c);
        if (digit < 0) return false;
        digits.push_back(digit);
    }
    // Alpha starts at 255, so the forms without an alpha digit give an opaque colour.
    uint8_t channels[4] = {255, 255, 255, 255};
    if (digits.size() == 3 || digits.size() == 4) {
        // A short digit stands for the same digit twice: a is 10, and 10 * 17 = 170, which is aa.
        for (size_t i = 0; i < digits.size(); ++i) channels[i] = static_cast<uint8_t>(digits[i] * 17);
    } else if (digits.size() == 6 || digits.size() == 8) {
        // Each pair of digits makes one channel: #ffa52e gives 15 * 16 + 15 = 255, then 10 * 16 +
        // 5 = 165, then 2 * 16 + 14 = 46.
        for (size_t i = 0; i < digits.size() / 2; ++i)
            channels[i] = static_cast<uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
    } else {
        return false;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

void ReadScalarInto(const ValueType& type, void* value, std::string_view text, const ReadContext& context) {
    type.parse(value, text, context);
}

void ReadList(const ValueType& listType, void* list, const Node& element, const ReadContext& context);

// Reads one child element into a field's value. The context is copied and pointed at this element
// so that a failure names it and not its parent.
void ReadElementValue(const FieldInfo& field, void* value, const Node& element, const ReadContext& parent) {
    ReadContext context = parent;
    context.node = &element;
    switch (field.type->shape) {
        case ValueType::Shape::Optional: {
            FieldInfo held = field;
            held.type = field.type->element();
            // A list takes one element per entry, into the list its record began.
            const bool more = held.type->shape == ValueType::Shape::List && field.type->has(value);
            // A held list is reused so that each further element appends to it. Any other kind
            // gets a fresh default value, so a repeated element replaces the earlier one instead
            // of mixing with it.
            void* target = more ? const_cast<void*>(field.type->get(value)) : field.type->emplace(value);
            ReadElementValue(held, target, element, parent);
            break;
        }
        case ValueType::Shape::Record: ReadFields(*field.type->record(), value, element, context); break;
        case ValueType::Shape::Custom: field.type->readElement(value, element, context); break;
        case ValueType::Shape::List: ReadList(*field.type, value, element, context); break;
        // A scalar may also be written as the text of a child element; spaces and line breaks
        // around it are dropped here, even for strings.
        case ValueType::Shape::Scalar: ReadScalarInto(*field.type, value, Trim(element.text), context); break;
    }
}

// One more entry of a list, from an element named by the list's field.
void ReadList(const ValueType& listType, void* list, const Node& element, const ReadContext& context) {
    const ValueType& itemType = *listType.element();
    const size_t index = listType.size(list);
    // The entry is added with its default value first and then filled in place, so fields that the
    // element leaves out keep their defaults.
    listType.resize(list, index + 1);
    void* item = listType.at(list, index);
    if (itemType.shape == ValueType::Shape::Record) {
        ReadFields(*itemType.record(), item, element, context);
    } else if (itemType.shape == ValueType::Shape::Scalar) {
        // A value attribute wins over the element's text and is passed on untrimmed.
        // WriteListEntries relies on this for strings with spaces at their ends.
        const std::string* value = element.Attribute("value");
        ReadScalarInto(itemType, item, value ? std::string_view(*value) : Trim(element.text), context);
    } else {
        context.Fail("lists of lists are not supported");
    }
}

void ReadAttributeList(const ValueType& listType, void* list, std::string_view text, const ReadContext& context) {
    const ValueType& itemType = *listType.element();
    if (itemType.shape != ValueType::Shape::Scalar) context.Fail("this list needs one element per entry");
    auto items = SplitList(text);
    // Emptying the list first gives every entry a default value instead of an old one. The full
    // size is set before any entry is parsed, because a reference entry may be bound later through
    // its address, which growth could change.
    listType.resize(list, 0);
    listType.resize(list, items.size());
    for (size_t i = 0; i < items.size(); ++i) ReadScalarInto(itemType, listType.at(list, i), items[i], context);
}

void WriteValue(const FieldInfo& field, const void* value, Node& node);

// Scalars are joined into one attribute where the text allows it, and records become one child
// element each, named after the field.
void WriteListEntries(const FieldInfo& field, const void* list, Node& node) {
    const ValueType& listType = *field.type;
    const ValueType& itemType = *listType.element();
    const size_t count = listType.size(list);
    if (itemType.shape == ValueType::Shape::Scalar) {
        std::string joined;
        for (size_t i = 0; i < count; ++i) {
            std::string item = itemType.format(listType.at(const_cast<void*>(list), i));
            // Each test guards against what SplitList would do on reading: a comma would split the
            // item, spaces at its ends would be trimmed, and an empty last item would vanish. For
            // the entries "a" and "b, c" the second one fails the test, the joined text so far is
            // dropped, and both are written as elements.
            if (item.find(',') != std::string::npos || item != Trim(item) || item.empty()) {
                // Texts that a comma list cannot carry are written one element each.
                for (size_t j = 0; j < count; ++j) {
                    Node entry;
                    entry.tag = field.name;
                    entry.SetAttribute("value", itemType.format(listType.at(const_cast<void*>(list), j)));
                    node.children.push_back(std::move(entry));
                }
                return;
            }
            if (i) joined += ", ";
            joined += item;
        }
        // An empty list still writes its attribute, with empty text. Reading that back clears the
        // entries that the instance started with.
        node.SetAttribute(field.name, joined);
        return;
    }
    for (size_t i = 0; i < count; ++i)
        node.children.push_back(WriteFields(*itemType.record(), listType.at(const_cast<void*>(list), i), field.name));
}

void WriteValue(const FieldInfo& field, const void* value, Node& node) {
    switch (field.type->shape) {
        case ValueType::Shape::Optional: {
            if (!field.type->has(value)) break;
            // The copy keeps the field's name and swaps in the held type. Its accessor still leads
            // to the optional, so the held value is passed on directly.
            FieldInfo held = field;
            held.type = field.type->element();
            WriteValue(held, field.type->get(value), node);
            break;
        }
        case ValueType::Shape::Scalar: node.SetAttribute(field.name, field.type->format(value)); break;
        case ValueType::Shape::Record:
            node.children.push_back(WriteFields(*field.type->record(), value, field.name));
            break;
        case ValueType::Shape::List: WriteListEntries(field, value, node); break;
        case ValueType::Shape::Custom: field.type->writeElements(value, field.name, node); break;
    }
}

}  // namespace

// Throws in both cases and does not return, which callers such as ParseEnum count on. The node,
// when there is one, lets the error point at its place in the source.
void ReadContext::Fail(const std::string& message) const {
    if (node) throw LoadError(*node, message);
    throw LoadError(message);
}

// With no queue the work runs at once. ReadRecord sets none, so what it reads is bound during the
// read.
void ReadContext::Defer(std::function<void()> work) const {
    if (deferred) {
        deferred->push_back(std::move(work));
        return;
    }
    work();
}

// The first match wins, so a field described before Inherit hides a base field of the same name.
// The result points into the fields vector, and ReadFields compares these pointers to tell fields
// apart.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const auto& field : fields)
        if (field.name == fieldName) return &field;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    for (const auto& operation : operations)
        if (operation.name == operationName) return &operation;
    return nullptr;
}

// Keeps the pointer, so the description must outlive the registry; those from TypeOf are not
// freed. A second type with the same name replaces the first, and names carry no namespace, so
// class names must differ across namespaces.
void Types::Add(const TypeInfo* type) {
    Registry()[type->name] = type;
}

const TypeInfo* Types::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

// The result is sorted by name, since it follows the map's order.
std::vector<const TypeInfo*> Types::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Registry()) all.push_back(type);
    return all;
}

// Replaces any earlier checker of the kind. Setting an empty function turns the check off, because
// Known treats it like a missing one.
void AssetNames::SetChecker(std::string_view kind, Checker checker) {
    Checkers()[std::string(kind)] = std::move(checker);
}

bool AssetNames::Known(std::string_view kind, std::string_view name) {
    auto it = Checkers().find(kind);
    return it == Checkers().end() || !it->second || it->second(name);
}

namespace text {

// Just these spellings are accepted, so "TRUE" and "yes" are refused. On failure out is left as it
// was.
bool ParseBool(std::string_view text, bool& out) {
    text = Trim(text);
    if (text == "true" || text == "True" || text == "1") {
        out = true;
        return true;
    }
    if (text == "false" || text == "False" || text == "0") {
        out = false;
        return true;
    }
    return false;
}

// from_chars takes no leading plus sign, so it is removed first. The whole text must be used up:
// "12px" is refused, though out already holds 12 by then. A number too large for 64 bits is
// refused as well.
bool ParseInt(std::string_view text, int64_t& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// from_chars ignores the locale, so the decimal mark is a point everywhere and "1,5" is refused,
// while exponents such as "1e3" are accepted.
bool ParseFloat(std::string_view text, double& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::string FormatFloat(double value) {
    // The shortest text that reads back as the same float.
    char buffer[64];
    // Narrowing to float drops the digits that widening brought in: 0.1f passed as a double is
    // about 0.10000000149 and comes out as 0.1.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), static_cast<float>(value));
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// A run of spaces and commas counts as one separator, so no word is empty: "1, 2" and "1 2" both
// give two words. The words are views into the given text.
std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (std::isspace(static_cast<unsigned char>(text[i])) || text[i] == ',')) ++i;
        size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) && text[i] != ',') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

}  // namespace text

namespace detail {

void ParseScalar(bool& out, std::string_view value, const ReadContext& context) {
    if (!text::ParseBool(value, out)) context.Fail(fmt::format("\"{}\" is not true or false", value));
}

void ParseScalar(int64_t& out, std::string_view value, const ReadContext& context) {
    if (!text::ParseInt(value, out)) context.Fail(fmt::format("\"{}\" is not a whole number", value));
}

// Parsing in 64 bits first lets the range be checked before narrowing: 3000000000 parses, but is
// then refused instead of wrapping to a negative number.
void ParseScalar(int& out, std::string_view value, const ReadContext& context) {
    int64_t wide = 0;
    ParseScalar(wide, value, context);
    if (wide < INT32_MIN || wide > INT32_MAX) context.Fail(fmt::format("{} is out of range", value));
    out = static_cast<int>(wide);
}

void ParseScalar(double& out, std::string_view value, const ReadContext& context) {
    if (!text::ParseFloat(value, out)) context.Fail(fmt::format("\"{}\" is not a number", value));
}

void ParseScalar(float& out, std::string_view value, const ReadContext& context) {
    double wide = 0;
    ParseScalar(wide, value, context);
    out = static_cast<float>(wide);
}

void ParseScalar(Date& out, std::string_view value, const ReadContext& context) {
    auto date = Date::ParseIso(Trim(value));
    if (!date) context.Fail(fmt::format("\"{}\" is not a date", value));
    out = *date;
}

// Strings are taken as they stand, without trimming, so spaces in an attribute are part of the
// value.
void ParseScalar(std::string& out, std::string_view value, const ReadContext&) {
    out = value;
}

void ParseScalar(glm::vec2& out, std::string_view value, const ReadContext& context) {
    float parts[2];
    ParseFloats(parts, value, context);
    out = {parts[0], parts[1]};
}

void ParseScalar(glm::vec3& out, std::string_view value, const ReadContext& context) {
    auto words = text::SplitWords(value);
    if (words.size() == 2) {  // a flat vector keeps z at 0
        float parts[2];
        ParseFloats(parts, value, context);
        out = {parts[0], parts[1], 0};
        return;
    }
    float parts[3];
    ParseFloats(parts, value, context);
    out = {parts[0], parts[1], parts[2]};
}

void ParseScalar(glm::vec4& out, std::string_view value, const ReadContext& context) {
    float parts[4];
    ParseFloats(parts, value, context);
    out = {parts[0], parts[1], parts[2], parts[3]};
}

void ParseScalar(Color32& out, std::string_view value, const ReadContext& context) {
    if (!ParseHexColor(Trim(value), out)) context.Fail(fmt::format("\"{}\" is not a colour such as #ffa52e", value));
}

// Goes through bytes, so both colour types accept the same text forms.
void ParseScalar(Color& out, std::string_view value, const ReadContext& context) {
    Color32 bytes;
    ParseScalar(bytes, value, context);
    out = bytes.ToColor();
}

std::string FormatScalar(bool value) {
    return value ? "true" : "false";
}
std::string FormatScalar(int value) {
    return std::to_string(value);
}
std::string FormatScalar(int64_t value) {
    return std::to_string(value);
}
std::string FormatScalar(float value) {
    return text::FormatFloat(value);
}
// Keeps full double precision, unlike FormatFloat, which would narrow the value to float first.
std::string FormatScalar(double value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, end);
}
std::string FormatScalar(const std::string& value) {
    return value;
}
// The parts are joined with a space and not a comma, because lists are joined with commas: two
// vectors become "1 2, 3 4", which SplitList cuts back into two entries.
std::string FormatScalar(const glm::vec2& value) {
    return text::FormatFloat(value.x) + " " + text::FormatFloat(value.y);
}
std::string FormatScalar(const glm::vec3& value) {
    return FormatScalar(glm::vec2(value)) + " " + text::FormatFloat(value.z);
}
std::string FormatScalar(const glm::vec4& value) {
    return FormatScalar(glm::vec3(value)) + " " + text::FormatFloat(value.w);
}
std::string FormatScalar(const Color32& value) {
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", value.r, value.g, value.b, value.a);
}
std::string FormatScalar(const Date& value) {
    return value.ToIso();
}
// Text keeps 8 bits per channel, so a Color loses finer steps and anything outside 0 to 1 when it
// is written: 0.5 is stored as 80 in hex.
std::string FormatScalar(const Color& value) {
    return FormatScalar(Color32{ToByte(value.r), ToByte(value.g), ToByte(value.b), ToByte(value.a)});
}

// Names are tried before numbers, and case matters. With the names Low and High, both "High" and
// "1" give 1, while "2" fails with a message that lists the names.
int ParseEnum(std::span<const std::string_view> names, std::string_view value, const ReadContext& context) {
    value = Trim(value);
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == value) return static_cast<int>(i);
    int64_t number = 0;
    if (text::ParseInt(value, number) && number >= 0 && number < static_cast<int64_t>(names.size()))
        return static_cast<int>(number);
    std::string known;
    for (auto name : names) known += (known.empty() ? "" : ", ") + std::string(name);
    context.Fail(fmt::format("\"{}\" is none of {}", value, known));
}

// A value outside the names is written as its number, which avoids indexing past the end of the
// span.
std::string FormatEnum(std::span<const std::string_view> names, int value) {
    if (value >= 0 && value < static_cast<int>(names.size())) return std::string(names[value]);
    return std::to_string(value);
}

// An empty name stands for no asset and skips the check. Any other name must be known at the time
// of reading, so a checker has to be set before the files it covers are read.
void ParseAssetName(std::string_view kind, std::string& out, std::string_view value, const ReadContext& context) {
    value = Trim(value);
    if (!value.empty() && !AssetNames::Known(kind, value)) context.Fail(fmt::format("unknown {} \"{}\"", kind, value));
    out = value;
}

// Empty text returns without calling bind, so the reference keeps what it held. The path is copied
// into a string because the work may run after the viewed text is gone.
void ResolveRef(const ReadContext& context, std::string_view value, const TypeInfo* componentType,
                std::function<void(Object*, Component*)> bind) {
    std::string path(Trim(value));
    if (path.empty()) return;
    const Node* node = context.node;
    ResolveObjectPath(context, path, [bind = std::move(bind), componentType, node, path](Object* object) {
        // Without a component type the reference is to the object itself.
        if (!componentType) {
            bind(object, nullptr);
            return;
        }
        // The component is looked up when the work runs, not when the text is read, so components
        // added in between are found too.
        Component* component = FindComponentOfType(*object, *componentType);
        if (!component) {
            std::string message = fmt::format("{} has no {}", path, componentType->name);
            if (node) throw LoadError(*node, message);
            throw LoadError(message);
        }
        bind(object, component);
    });
}

// The leading slash makes ResolveObjectPath start from the root, so the text does not depend on
// which object holds the reference. Null gives empty text, which ResolveRef reads as no reference.
std::string FormatObjectRef(const Object* object) {
    return object ? fmt::format("/{}", object->Path()) : std::string();  // not "/" +: GCC 12 warns wrongly at -O3
}
// Just the object's path is written. On reading, the field's type picks the first matching
// component on that object.
std::string FormatComponentRef(const Component* component) {
    return component ? FormatObjectRef(&component->GetObject()) : std::string();
}

// Drops the namespaces in front of a type's name but leaves its template arguments whole. The
// search for "::" stops at the first "<", so engine::AssetName<engine::SpriteTag> becomes
// AssetName<engine::SpriteTag>. If demangling fails, the mangled name is used instead.
std::string ShortTypeName(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free and not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    size_t template_start = name.find('<');
    std::string head = name.substr(0, template_start);
    size_t colon = head.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace detail

// The path must not be empty, because its first character is read; ResolveRef returns before this
// for empty text. The object and the node are captured as plain pointers, so both must still exist
// when the work runs.
void ResolveObjectPath(const ReadContext& context, std::string path, std::function<void(Object*)> bind) {
    Object* self = context.self;
    const Node* node = context.node;
    context.Defer([self, node, path = std::move(path), bind = std::move(bind)] {
        Object* found = nullptr;
        // "/Menu/Play" climbs from the starting object to its topmost parent and looks up
        // "Menu/Play" there; "Play" is looked up from the starting object itself. With no starting
        // object, both forms end in the error below.
        if (path.front() == '/') {
            Object* root = self;
            while (root && root->Parent()) root = root->Parent();
            found = root ? root->Find(std::string_view(path).substr(1)) : nullptr;
        } else if (self) {
            found = self->Find(path);
        }
        if (!found) {
            std::string message = fmt::format("no object at \"{}\"", path);
            if (node) throw LoadError(*node, message);
            throw LoadError(message);
        }
        bind(found);
    });
}

// Components already marked for destruction are passed over, so a new reference does not bind to
// one. The cast made by TypeOf is a dynamic_cast, so a component of a derived class matches too.
Component* FindComponentOfType(Object& object, const TypeInfo& type) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.DestroyRequested() && type.castComponent && type.castComponent(component)) return &component;
    }
    return nullptr;
}

// Fields that the node does not mention keep the values the instance came with. Turning
// rejectUnknown off affects this element alone: records nested inside it are read with the default
// and still refuse unknown names.
void ReadFields(const TypeInfo& type, void* instance, const Node& node, const ReadContext& parent, bool rejectUnknown) {
    ReadContext context = parent;
    context.node = &node;
    for (const auto& [key, value] : node.attributes) {
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            if (rejectUnknown) context.Fail(fmt::format("{} has no field \"{}\"", type.name, key));
            continue;
        }
        void* target = field->access(instance);
        const ValueType* valueType = field->type;
        // An optional is given a fresh value and then treated as its held type, so the mere
        // presence of the attribute makes it set, even with empty text.
        if (valueType->shape == ValueType::Shape::Optional) {
            target = valueType->emplace(target);
            valueType = valueType->element();
        }
        if (valueType->shape == ValueType::Shape::Scalar) {
            valueType->parse(target, value, context);
        } else if (valueType->shape == ValueType::Shape::List) {
            ReadAttributeList(*valueType, target, value, context);
        } else {
            context.Fail(fmt::format("field \"{}\" of {} needs an element, not an attribute", key, type.name));
        }
    }
    // A list written as elements replaces the entries a record starts with, as an attribute list does:
    // a level holds three goal groups from construction, and its file's three must not follow them.
    std::vector<const FieldInfo*> listsBegun;
    for (const auto& child : node.children) {
        const FieldInfo* field = type.FindField(child.tag);
        if (!field) {
            if (!rejectUnknown) continue;
            ReadContext at = context;
            at.node = &child;
            at.Fail(fmt::format("{} has no field \"{}\"", type.name, child.tag));
        }
        void* value = field->access(instance);
        if (field->type->shape == ValueType::Shape::List &&
            std::find(listsBegun.begin(), listsBegun.end(), field) == listsBegun.end()) {
            // Room for every entry up front: references inside entries resolve after the read,
            // through their addresses, which a growing list would move.
            const auto entries = std::count_if(node.children.begin(), node.children.end(),
                                               [&](const Node& other) { return other.tag == child.tag; });
            field->type->resize(value, static_cast<size_t>(entries));
            // Shrinking a vector keeps its capacity, so the list is now empty with room for all
            // its entries. With three elements over three starting entries, its size goes from 3
            // to 0 and then up to 3 again as ReadList appends.
            field->type->resize(value, 0);
            listsBegun.push_back(field);
        }
        // An optional list begins afresh at its first element too; the later ones join it.
        if (field->type->shape == ValueType::Shape::Optional &&
            field->type->element()->shape == ValueType::Shape::List &&
            std::find(listsBegun.begin(), listsBegun.end(), field) == listsBegun.end()) {
            field->type->emplace(value);
            listsBegun.push_back(field);
        }
        // For a list this runs once per matching element and appends one entry each time, so
        // entries keep their order in the file even when other fields stand between them.
        ReadElementValue(*field, value, child, context);
    }
}

// Fields are written in the order they were described, and scalars are written even when they hold
// their default value.
Node WriteFields(const TypeInfo& type, const void* instance, std::string_view tag) {
    Node node;
    node.tag = tag;
    for (const auto& field : type.fields) WriteValue(field, field.Access(instance), node);
    return node;
}

}  // namespace engine

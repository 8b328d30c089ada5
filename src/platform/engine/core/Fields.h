#pragma once
// The one description of a type's fields and callable operations. It serves scene files, design
// tables, saved records, event wiring by name and the driver's tree.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Color.h"
#include "Date.h"
#include "Node.h"
#include "Ref.h"

namespace engine {

class Object;
class Component;
struct TypeInfo;

// What a field's text is read against: the element, and the object whose paths it names.
class ReadContext {
public:
    const Node* node = nullptr;
    Object* self = nullptr;
    // Work that must wait until the whole tree stands, such as binding references by path.
    std::vector<std::function<void()>>* deferred = nullptr;

    [[noreturn]] void Fail(const std::string& message) const;
    void Defer(std::function<void()> work) const;
};

// How one kind of value is read, written and shown. Scalars go through text; records and lists
// through their parts.
struct ValueType {
    enum class Shape { Scalar, Record, List, Custom, Optional };
    Shape shape = Shape::Scalar;
    std::string name;
    // The element that holds one such value on its own in saved records ("int", "boolean",
    // "dateTime", an enumeration's name, a custom kind's own name); records and lists name theirs
    // from their parts.
    std::string elementName;
    // Scalar
    std::function<void(void* value, std::string_view text, const ReadContext&)> parse;
    std::function<std::string(const void* value)> format;
    // Record
    const TypeInfo* (*record)() = nullptr;
    // List
    const ValueType* (*element)() = nullptr;
    std::function<size_t(const void* list)> size;
    std::function<void*(void* list, size_t index)> at;
    std::function<void(void* list, size_t count)> resize;
    // Optional (std::optional of the element type): absent values are left out of files
    std::function<bool(const void* optional)> has;
    std::function<const void*(const void* optional)> get;
    std::function<void*(void* optional)> emplace;  // a fresh default value, replacing any held
    // Custom: a value read from each element named by its field, such as scene-wired calls
    std::function<void(void* value, const Node& element, const ReadContext&)> readElement;
    std::function<void(const void* value, std::string_view tag, Node& parent)> writeElements;
};

// One described field: its name, its kind of value and where it lives in an instance.
struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    std::function<void*(void* instance)> access;

    const void* Access(const void* instance) const { return access(const_cast<void*>(instance)); }
};

// The argument of an operation called by name from scene wiring or an animation key frame.
struct CallArgument {
    enum class Kind { None, Bool, Number, Text, Object };
    Kind kind = Kind::None;
    bool boolean = false;
    double number = 0;
    std::string text;
    Ref<Object> object;
};

// One described operation.
struct OperationInfo {
    std::string name;
    CallArgument::Kind argument = CallArgument::Kind::None;
    std::function<void(void* instance, const CallArgument&)> invoke;
};

// Everything known of one described type.
struct TypeInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::function<std::unique_ptr<Component>()> createComponent;  // component kinds only
    std::function<void*(Component&)> castComponent;               // the instance, or null for another kind
    std::function<std::shared_ptr<void>()> createRecord;          // records only
    int executionOrder = 0;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
};

// Registry of described component kinds and records, by name.
class Types {
public:
    static void Add(const TypeInfo* type);
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
};

// Names of an enumeration's values in order from 0; declare with ENGINE_ENUM.
template <class E>
struct EnumNames;

#define ENGINE_ENUM(E, ...)                                            \
    template <>                                                        \
    struct engine::EnumNames<E> {                                      \
        static std::span<const std::string_view> Get() {               \
            static constexpr std::string_view names[] = {__VA_ARGS__}; \
            return names;                                              \
        }                                                              \
    }

// A name of an asset of some kind (sprite, term, sound, template) that a loader checks exists.
template <class Tag>
struct AssetName {
    std::string value;
    bool operator==(const AssetName&) const = default;
    bool Empty() const { return value.empty(); }
};

// Checks asset names while files load; a kind with no checker accepts every name.
class AssetNames {
public:
    using Checker = std::function<bool(std::string_view name)>;
    static void SetChecker(std::string_view kind, Checker checker);
    static bool Known(std::string_view kind, std::string_view name);
};

struct SpriteTag {
    static constexpr std::string_view kKind = "sprite";
};
struct TermTag {
    static constexpr std::string_view kKind = "term";
};
struct SoundTag {
    static constexpr std::string_view kKind = "sound";
};
struct TemplateTag {
    static constexpr std::string_view kKind = "template";
};
using SpriteName = AssetName<SpriteTag>;
using TermName = AssetName<TermTag>;
using SoundName = AssetName<SoundTag>;
using TemplateName = AssetName<TemplateTag>;

// Reads and writes scalar values as text, the same in every locale.
namespace text {
bool ParseBool(std::string_view text, bool& out);
bool ParseInt(std::string_view text, int64_t& out);
bool ParseFloat(std::string_view text, double& out);
std::string FormatFloat(double value);
std::vector<std::string_view> SplitWords(std::string_view text);
}  // namespace text

// Binds a path from the object at `self` to a target object once the tree stands.
void ResolveObjectPath(const ReadContext& context, std::string path, std::function<void(Object*)> bind);
// The first component of the given kind on an object, found through the type's cast.
Component* FindComponentOfType(Object& object, const TypeInfo& type);

template <class V>
const ValueType* ValueTypeOf();

template <class T>
const TypeInfo* TypeOf();

namespace detail {

template <class V>
concept Described = requires {
    &V::Describe;
};

template <class V>
struct IsVector : std::false_type {};
template <class V>
struct IsVector<std::vector<V>> : std::true_type {
    using Element = V;
};

template <class V>
struct IsOptional : std::false_type {};
template <class V>
struct IsOptional<std::optional<V>> : std::true_type {
    using Element = V;
};

template <class V>
struct IsRef : std::false_type {};
template <class V>
struct IsRef<Ref<V>> : std::true_type {
    using Target = V;
};

template <class V>
struct IsAssetName : std::false_type {};
template <class Tag>
struct IsAssetName<AssetName<Tag>> : std::true_type {
    using TagType = Tag;
};

void ParseScalar(bool& out, std::string_view value, const ReadContext& context);
void ParseScalar(int& out, std::string_view value, const ReadContext& context);
void ParseScalar(int64_t& out, std::string_view value, const ReadContext& context);
void ParseScalar(float& out, std::string_view value, const ReadContext& context);
void ParseScalar(double& out, std::string_view value, const ReadContext& context);
void ParseScalar(std::string& out, std::string_view value, const ReadContext& context);
void ParseScalar(glm::vec2& out, std::string_view value, const ReadContext& context);
void ParseScalar(glm::vec3& out, std::string_view value, const ReadContext& context);
void ParseScalar(glm::vec4& out, std::string_view value, const ReadContext& context);
void ParseScalar(Color& out, std::string_view value, const ReadContext& context);
void ParseScalar(Color32& out, std::string_view value, const ReadContext& context);
void ParseScalar(Date& out, std::string_view value, const ReadContext& context);
std::string FormatScalar(bool value);
std::string FormatScalar(int value);
std::string FormatScalar(int64_t value);
std::string FormatScalar(float value);
std::string FormatScalar(double value);
std::string FormatScalar(const std::string& value);
std::string FormatScalar(const glm::vec2& value);
std::string FormatScalar(const glm::vec3& value);
std::string FormatScalar(const glm::vec4& value);
std::string FormatScalar(const Color& value);
std::string FormatScalar(const Color32& value);
std::string FormatScalar(const Date& value);
int ParseEnum(std::span<const std::string_view> names, std::string_view value, const ReadContext& context);
std::string FormatEnum(std::span<const std::string_view> names, int value);
void ParseAssetName(std::string_view kind, std::string& out, std::string_view value, const ReadContext& context);
void ResolveRef(const ReadContext& context, std::string_view value, const TypeInfo* componentType,
                std::function<void(Object*, Component*)> bind);
std::string FormatObjectRef(const Object* object);
std::string FormatComponentRef(const Component* component);

std::string ShortTypeName(const char* mangled);

// The element name of a lone scalar in saved records.
template <class V>
std::string ScalarElementName() {
    if constexpr (std::is_same_v<V, bool>) return "boolean";
    if constexpr (std::is_same_v<V, int>) return "int";
    if constexpr (std::is_same_v<V, int64_t>) return "long";
    if constexpr (std::is_same_v<V, float>) return "float";
    if constexpr (std::is_same_v<V, double>) return "double";
    if constexpr (std::is_same_v<V, std::string>) return "string";
    if constexpr (std::is_same_v<V, Date>) return "dateTime";
    return ShortTypeName(typeid(V).name());
}

template <class V>
concept CustomElements = requires(V& value, const V& constant, const Node& node, const ReadContext& context,
                                  Node& parent) {
    V::ReadElement(value, node, context);
    V::WriteElements(constant, std::string_view(), parent);
};

template <class V>
ValueType MakeValueType() {
    ValueType type;
    if constexpr (CustomElements<V>) {
        type.shape = ValueType::Shape::Custom;
        type.name = "elements";
        if constexpr (requires { V::kElementName; }) type.elementName = V::kElementName;
        type.readElement = [](void* value, const Node& element, const ReadContext& context) {
            V::ReadElement(*static_cast<V*>(value), element, context);
        };
        type.writeElements = [](const void* value, std::string_view tag, Node& parent) {
            V::WriteElements(*static_cast<const V*>(value), tag, parent);
        };
    } else if constexpr (IsOptional<V>::value) {
        using E = typename IsOptional<V>::Element;
        type.shape = ValueType::Shape::Optional;
        type.name = "optional";
        type.element = &ValueTypeOf<E>;
        type.has = [](const void* optional) { return static_cast<const V*>(optional)->has_value(); };
        type.get = [](const void* optional) -> const void* { return &**static_cast<const V*>(optional); };
        type.emplace = [](void* optional) -> void* { return &static_cast<V*>(optional)->emplace(); };
    } else if constexpr (IsVector<V>::value) {
        using E = typename IsVector<V>::Element;
        type.shape = ValueType::Shape::List;
        type.name = "list";
        type.element = &ValueTypeOf<E>;
        type.size = [](const void* list) { return static_cast<const V*>(list)->size(); };
        type.at = [](void* list, size_t index) -> void* { return &(*static_cast<V*>(list))[index]; };
        type.resize = [](void* list, size_t count) { static_cast<V*>(list)->resize(count); };
    } else if constexpr (Described<V>) {
        type.shape = ValueType::Shape::Record;
        type.name = "record";
        type.record = &TypeOf<V>;
    } else if constexpr (std::is_enum_v<V>) {
        type.name = "enum";
        type.elementName = ShortTypeName(typeid(V).name());
        type.parse = [](void* value, std::string_view text, const ReadContext& context) {
            *static_cast<V*>(value) = static_cast<V>(ParseEnum(EnumNames<V>::Get(), text, context));
        };
        type.format = [](const void* value) {
            return FormatEnum(EnumNames<V>::Get(), static_cast<int>(*static_cast<const V*>(value)));
        };
    } else if constexpr (IsAssetName<V>::value) {
        type.name = std::string(IsAssetName<V>::TagType::kKind);
        type.parse = [](void* value, std::string_view text, const ReadContext& context) {
            ParseAssetName(IsAssetName<V>::TagType::kKind, static_cast<V*>(value)->value, text, context);
        };
        type.format = [](const void* value) { return static_cast<const V*>(value)->value; };
    } else if constexpr (IsRef<V>::value) {
        using Target = typename IsRef<V>::Target;
        type.name = "reference";
        type.parse = [](void* value, std::string_view text, const ReadContext& context) {
            auto* ref = static_cast<V*>(value);
            const TypeInfo* kind = nullptr;
            if constexpr (!std::is_same_v<Target, Object>) kind = TypeOf<Target>();
            ResolveRef(context, text, kind, [ref](Object* object, Component* component) {
                if constexpr (std::is_same_v<Target, Object>) {
                    *ref = V(object);
                } else {
                    *ref = V(dynamic_cast<Target*>(component));
                }
            });
        };
        type.format = [](const void* value) {
            const auto& ref = *static_cast<const V*>(value);
            if constexpr (std::is_same_v<Target, Object>) {
                return FormatObjectRef(ref.Get());
            } else {
                return FormatComponentRef(ref.Get());
            }
        };
    } else {
        type.name = "value";
        type.elementName = ScalarElementName<V>();
        type.parse = [](void* value, std::string_view text, const ReadContext& context) {
            ParseScalar(*static_cast<V*>(value), text, context);
        };
        type.format = [](const void* value) { return FormatScalar(*static_cast<const V*>(value)); };
    }
    return type;
}

template <class F>
struct MemberFunction;
template <class C, class A>
struct MemberFunction<void (C::*)(A)> {
    using Argument = std::remove_cvref_t<A>;
};
template <class C>
struct MemberFunction<void (C::*)()> {
    using Argument = void;
};

template <class A>
constexpr CallArgument::Kind ArgumentKind() {
    if constexpr (std::is_void_v<A>)
        return CallArgument::Kind::None;
    else if constexpr (std::is_same_v<A, bool>)
        return CallArgument::Kind::Bool;
    else if constexpr (std::is_arithmetic_v<A>)
        return CallArgument::Kind::Number;
    else if constexpr (std::is_same_v<A, std::string>)
        return CallArgument::Kind::Text;
    else
        return CallArgument::Kind::Object;
}

template <class A>
A ConvertArgument(const CallArgument& argument) {
    if constexpr (std::is_same_v<A, bool>)
        return argument.boolean;
    else if constexpr (std::is_arithmetic_v<A>)
        return static_cast<A>(argument.number);
    else if constexpr (std::is_same_v<A, std::string>)
        return argument.text;
    else if constexpr (std::is_same_v<A, Object*>)
        return argument.object.Get();
    else
        return A(argument.object.Get());
}

}  // namespace detail

template <class V>
const ValueType* ValueTypeOf() {
    static const ValueType type = detail::MakeValueType<V>();
    return &type;
}

// Collects the description of type T: `fields("name", &T::member)`, `fields.Call("Name", &T::Method)`.
template <class T>
class Fields {
public:
    explicit Fields(TypeInfo& info) : info_(info) {}

    template <class V>
    Fields& operator()(std::string_view name, V T::*member) {
        FieldInfo field;
        field.name = name;
        field.type = ValueTypeOf<V>();
        field.access = [member](void* instance) -> void* { return &(static_cast<T*>(instance)->*member); };
        info_.fields.push_back(std::move(field));
        return *this;
    }

    // Callable by name: takes no argument, or one bool, number, text or object.
    template <class F>
    Fields& Call(std::string_view name, F T::*method) {
        using Argument = typename detail::MemberFunction<F T::*>::Argument;
        OperationInfo operation;
        operation.name = name;
        operation.argument = detail::ArgumentKind<Argument>();
        operation.invoke = [method](void* instance, const CallArgument& argument) {
            auto* self = static_cast<T*>(instance);
            if constexpr (std::is_void_v<Argument>) {
                (self->*method)();
            } else {
                (self->*method)(detail::ConvertArgument<Argument>(argument));
            }
        };
        info_.operations.push_back(std::move(operation));
        return *this;
    }

    // Takes over the fields and operations of a described base class.
    template <class B>
    Fields& Inherit() {
        static_assert(std::is_base_of_v<B, T>);
        const TypeInfo* base = TypeOf<B>();
        for (const auto& inherited : base->fields) {
            FieldInfo field = inherited;
            field.access = [access = inherited.access](void* instance) -> void* {
                return access(static_cast<B*>(static_cast<T*>(instance)));
            };
            info_.fields.push_back(std::move(field));
        }
        for (const auto& inherited : base->operations) {
            OperationInfo operation = inherited;
            operation.invoke = [invoke = inherited.invoke](void* instance, const CallArgument& argument) {
                invoke(static_cast<B*>(static_cast<T*>(instance)), argument);
            };
            info_.operations.push_back(std::move(operation));
        }
        return *this;
    }

    // Components of lower order update, start and draw first within a frame.
    Fields& ExecutionOrder(int order) {
        info_.executionOrder = order;
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T>
const TypeInfo* TypeOf() {
    static const TypeInfo* type = [] {
        auto* info = new TypeInfo();  // lives for the whole run, like the type itself
        info->name = detail::ShortTypeName(typeid(T).name());
        if constexpr (requires(Fields<T> & f) { T::Describe(f); }) {
            Fields<T> fields(*info);
            T::Describe(fields);
        }
        if constexpr (std::is_base_of_v<Component, T>) {
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
                info->createComponent = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
            }
            info->castComponent = [](Component& component) -> void* { return dynamic_cast<T*>(&component); };
        } else if constexpr (std::is_default_constructible_v<T>) {
            info->createRecord = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
        }
        return info;
    }();
    return type;
}

// Reads a described instance from an element: attributes for scalars, child elements for records and lists.
void ReadFields(const TypeInfo& type, void* instance, const Node& node, const ReadContext& parent,
                bool rejectUnknown = true);
// Writes a described instance as an element in the same form that ReadFields reads.
Node WriteFields(const TypeInfo& type, const void* instance, std::string_view tag);

template <class T>
void ReadRecord(T& record, const Node& node) {
    ReadContext context;
    context.node = &node;
    ReadFields(*TypeOf<T>(), &record, node, context);
}

template <class T>
Node WriteRecord(const T& record, std::string_view tag) {
    return WriteFields(*TypeOf<T>(), &record, tag);
}

// Registers a kind under its class name at start-up, so that files can name it.
#define ENGINE_TYPE_JOIN2(a, b) a##b
#define ENGINE_TYPE_JOIN(a, b) ENGINE_TYPE_JOIN2(a, b)
#define ENGINE_TYPE(...)                                                                 \
    [[maybe_unused]] static const bool ENGINE_TYPE_JOIN(registered_type_, __COUNTER__) = \
        (::engine::Types::Add(::engine::TypeOf<__VA_ARGS__>()), true)

}  // namespace engine

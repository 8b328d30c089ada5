/*
 * Keeps a table from type name to type description and factory. Registrations fill it; Create
 * looks up an element's tag there, builds the behaviour and fills its fields from the element.
 */
#include "StateBehaviour.h"

#include <fmt/format.h>

#include <map>

namespace engine {

namespace {

struct Kind {
    const TypeInfo* type = nullptr;
    std::function<std::pair<std::unique_ptr<StateBehaviour>, void*>()> create;
};

// Made on the first call, so that registrations run by static initialisers in other source files
// find it ready.
std::map<std::string, Kind, std::less<>>& Kinds() {
    static std::map<std::string, Kind, std::less<>> kinds;
    return kinds;
}

}  // namespace

void StateBehaviours::Add(const TypeInfo* type, Factory factory) {
    Kinds()[type->name] = {type, std::move(factory)};
}

bool StateBehaviours::Known(std::string_view kind) {
    return Kinds().find(kind) != Kinds().end();
}

std::unique_ptr<StateBehaviour> StateBehaviours::Create(const Node& element) {
    auto found = Kinds().find(element.tag);
    if (found == Kinds().end()) throw LoadError(element, fmt::format("unknown state behaviour <{}>", element.tag));
    auto [behaviour, fields] = found->second.create();
    ReadContext context;
    context.node = &element;
    ReadFields(*found->second.type, fields, element, context);
    // The name is a structured binding, which return does not move by itself.
    return std::move(behaviour);
}

}  // namespace engine

/*
 * Fills one shared map with the section objects of the child integrators when it starts, and
 * answers lookups by key from it. The integrators create their sections in Awake, so those must
 * have run first: the pointer is copied here, not looked up later.
 */
#include "RemoteConfigContainer.h"

#include "RemoteConfigIntegrator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace data {

ENGINE_TYPE(RemoteConfigContainer);

// The std::less<> comparator lets Find search with a string_view without building a string.
std::map<std::string, std::shared_ptr<BaseConfig>, std::less<>>& RemoteConfigContainer::dictionary() {
    static std::map<std::string, std::shared_ptr<BaseConfig>, std::less<>> sections;
    return sections;
}

void RemoteConfigContainer::Start() {
    const engine::Object& self = GetObject();
    if (self.DestroyRequestedInHierarchy()) return;
    // emplace leaves a key already present alone, even when its section is null.
    for (size_t i = 0; i < self.ChildCount(); ++i)
        if (auto* integrator = self.Child(i).Get<RemoteConfigIntegrator>())
            dictionary().emplace(integrator->configKey, integrator->Config());
}

std::shared_ptr<BaseConfig> RemoteConfigContainer::Find(std::string_view key) {
    auto found = dictionary().find(key);
    return found == dictionary().end() ? nullptr : found->second;
}

void RemoteConfigContainer::WrongClass(std::string_view key) {
    engine::Log::Error("RemoteConfigContainer: the section \"{}\" is of another class", key);
}

}  // namespace data

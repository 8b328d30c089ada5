#pragma once
// The parent of the remote-configuration integrators and the registry of their sections by key.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "BaseConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace data {

// Registers, when it starts, the section of each child integrator in child order. A key is
// registered once per run: the registry keeps the first section objects, the very ones that
// later fetches update, so readers that keep one see every update.
class RemoteConfigContainer : public engine::Component {
public:
    // The section registered under the key as a T; none when it is not registered, has no
    // section object or is of another class (logged: readers ask with the section's class).
    template <class T>
    static std::shared_ptr<T> GetConfig(std::string_view key) {
        std::shared_ptr<BaseConfig> found = Find(key);
        if (!found) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(found);
        if (!typed) WrongClass(key);
        return typed;
    }

    static void Describe(engine::Fields<RemoteConfigContainer>&) {}

protected:
    void Start() override;

private:
    static std::shared_ptr<BaseConfig> Find(std::string_view key);
    static void WrongClass(std::string_view key);
    static std::map<std::string, std::shared_ptr<BaseConfig>, std::less<>>& dictionary();
};

}  // namespace data

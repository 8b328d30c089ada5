#pragma once
// What the level asks of a kitchen object that changes with its upgrade level.

#include <string>

namespace kitchen {

// An upgradable station or object: it names its template and brings itself to its present level.
class IUpgradable {
public:
    virtual ~IUpgradable() = default;
    // The template name of the object at its current upgrade level.
    virtual std::string GetPrefabName() = 0;
    // Applies the current upgrade level.
    virtual void Upgrade() = 0;
};

}  // namespace kitchen

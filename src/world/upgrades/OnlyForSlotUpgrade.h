#pragma once
// A kitchen object whose only upgrade is its slot group's level.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "kitchen/core/IUpgradable.h"

namespace world {

class SlotUpgrader;

// Registers with the level as an upgradable under its group's slot name; an upgrade rearranges
// the group's machines.
class OnlyForSlotUpgrade : public engine::Component, public kitchen::IUpgradable {
public:
    static void Describe(engine::Fields<OnlyForSlotUpgrade>& fields);

    std::string GetPrefabName() override;
    void Upgrade() override;
    virtual engine::SpriteName GetSprite() const { return spriteOfTheCell; }
    bool NoMultiplierForUpgradeMenu() const { return noMultiplerInUpgradeMenu; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<SlotUpgrader> targetSlotParent;
    engine::SpriteName spriteOfTheCell;
    bool noMultiplerInUpgradeMenu = false;
};

}  // namespace world

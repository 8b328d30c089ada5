#pragma once
// A kitchen object that exists only from the level that introduces its food item.

#include <string>

#include "data/tables/FoodTypeData.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "kitchen/core/IUpgradable.h"

namespace world {

// Locks or unlocks its object by the player's progress: children named with "Lock" show the
// locked look. The level applies it at every level start; a food item new with the level sparkles.
class LevelBasedUpgrader : public engine::Component, public kitchen::IUpgradable {
public:
    static constexpr float kShineDelay = 0.5f;

    data::FoodTypeData foodTypeID;

    static void Describe(engine::Fields<LevelBasedUpgrader>& fields);

    std::string GetPrefabName() override;
    void Upgrade() override { ArrangeMachineActivations(); }
    engine::SpriteName GetSprite() const { return {}; }
    bool NoMultiplierForUpgradeMenu() const { return false; }

    void ArrangeMachineActivations();
    // Whether the object is locked at the current progress.
    bool IsLocked() const;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace world

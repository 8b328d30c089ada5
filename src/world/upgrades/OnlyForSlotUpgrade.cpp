/*
 * Lets a kitchen object take part in upgrades on behalf of its slot group. It registers on Start,
 * unregisters on destruction, and passes each upgrade on to the group's SlotUpgrader, which does
 * the work.
 */
#include "OnlyForSlotUpgrade.h"

#include "SlotUpgrader.h"
#include "data/EnumName.h"
#include "kitchen/stations/PlayConditions.h"

namespace world {

ENGINE_TYPE(OnlyForSlotUpgrade);

void OnlyForSlotUpgrade::Describe(engine::Fields<OnlyForSlotUpgrade>& fields) {
    fields("targetSlotParent", &OnlyForSlotUpgrade::targetSlotParent)("spriteOfTheCell",
                                                                      &OnlyForSlotUpgrade::spriteOfTheCell);
    fields("noMultiplerInUpgradeMenu", &OnlyForSlotUpgrade::noMultiplerInUpgradeMenu);
    fields.Call("Upgrade", &OnlyForSlotUpgrade::Upgrade);
}

void OnlyForSlotUpgrade::Start() {
    kitchen::PlayConditions::RegisterUpgradable(*this);
}

void OnlyForSlotUpgrade::OnDestroy() {
    kitchen::PlayConditions::UnregisterUpgradable(*this);
}

std::string OnlyForSlotUpgrade::GetPrefabName() {
    // Without a group the name is empty, and Upgrade does nothing.
    return targetSlotParent ? data::EnumName(targetSlotParent->slotType) : std::string();
}

void OnlyForSlotUpgrade::Upgrade() {
    // Passing true rearranges the machines without the shine for newly unlocked ones.
    if (targetSlotParent) targetSlotParent->ArrangeMachineActivations(true);
}

}  // namespace world

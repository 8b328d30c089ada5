/*
 * Builds the text key that ties an upgradable thing to its saved level, in the same form that
 * UpgradeLevels uses to write the record.
 */
#include "UpgradableObject.h"

#include "data/EnumName.h"

namespace data {

std::string UpgradableObject::GetUpgradeName() const {
    if (interiorItemType != InteriorItemType::None) return EnumName(interiorItemType);
    if (slotObject != SlotType::None) return EnumName(slotObject);
    return foodObject.ToString();
}

int UpgradableObject::GetUpgradeLevel(const UpgradeInfo& upgradeInfo) const {
    const int* level = upgradeInfo.UpgradeValues.Find(GetUpgradeName());
    return level ? *level : 0;
}

}  // namespace data

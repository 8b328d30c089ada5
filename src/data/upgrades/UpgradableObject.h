#pragma once
// The thing an upgrade button or a timed upgrade stands for: an interior object, a slot kind or
// a food item.

#include <string>

#include "InteriorInfo.h"
#include "data/records/UpgradeInfo.h"
#include "data/tables/FoodTypeData.h"
#include "kitchen/SlotType.h"

namespace data {

using kitchen::SlotType;

struct UpgradableObject {
    InteriorItemType interiorItemType = InteriorItemType::None;
    SlotType slotObject = SlotType::None;
    FoodTypeData foodObject;

    UpgradableObject() = default;
    explicit UpgradableObject(InteriorItemType interior) : interiorItemType(interior) {}
    explicit UpgradableObject(SlotType slot) : slotObject(slot) {}
    explicit UpgradableObject(FoodTypeData food) : foodObject(food) {}

    // The key of the upgrade record: the interior name when set, else the slot name when set,
    // else the food kind's text.
    std::string GetUpgradeName() const;
    // The level under that key; 0 when the record lacks it.
    int GetUpgradeLevel(const UpgradeInfo& upgradeInfo) const;

    static void Describe(engine::Fields<UpgradableObject>& fields) {
        fields("interiorItemType", &UpgradableObject::interiorItemType)("slotObject", &UpgradableObject::slotObject)(
            "foodObject", &UpgradableObject::foodObject);
    }
};

}  // namespace data

#pragma once
// One button of the upgrade list: the thing's name and its level as up to three stars.

#include "data/upgrades/UpgradableObject.h"
#include "shell/toolkit/QuorvexToggle.h"

namespace data {
class DataManager;
}

namespace world {

// A radio toggle of the list. Below it: a localised text for the name and a child "StarGroup"
// whose children each hold a "StarActive"; level L shows L − 1 of them.
class UpgradeObject : public shell::QuorvexToggle {
public:
    static constexpr const char* kStarGroup = "StarGroup";
    static constexpr const char* kStarActive = "StarActive";

    static void Describe(engine::Fields<UpgradeObject>& fields);

    const data::UpgradableObject& UpgradableObject() const { return upgradableObject; }
    void SetUpgradableObject(const data::UpgradableObject& thing) { upgradableObject = thing; }

    // Puts the thing's name term on the button, then its stars.
    void ChangeButtonInfo(const data::DataManager& dataManager);
    void SetStarNumber(const data::DataManager& dataManager);
    // The thing's level in the map's record; 0 when the record lacks it.
    int Level(const data::DataManager& dataManager) const;

private:
    data::UpgradableObject upgradableObject;
};

}  // namespace world

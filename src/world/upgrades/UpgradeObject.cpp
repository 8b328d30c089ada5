/*
 * Shows one upgradable thing on a list button. SetUpgradableObject must come before
 * ChangeButtonInfo, which reads the stored thing to pick the name and, through Level, the number
 * of stars.
 */
#include "UpgradeObject.h"

#include "data/maps/DataManager.h"
#include "engine/core/Object.h"
#include "engine/text/LocalizedText.h"

namespace world {

ENGINE_TYPE(UpgradeObject);

void UpgradeObject::Describe(engine::Fields<UpgradeObject>& fields) {
    fields.Inherit<shell::QuorvexToggle>();
}

int UpgradeObject::Level(const data::DataManager& dataManager) const {
    return dataManager.UpgradeInfo() ? upgradableObject.GetUpgradeLevel(*dataManager.UpgradeInfo()) : 0;
}

void UpgradeObject::ChangeButtonInfo(const data::DataManager& dataManager) {
    if (auto* name = GetObject().FindInChildren<engine::LocalizedText>(true)) {
        std::string term;
        // Food is the fallback, so the interior and slot types must be ruled out first.
        if (upgradableObject.interiorItemType != data::InteriorItemType::None)
            term = dataManager.GetInteriorItemTypeString(upgradableObject.interiorItemType);
        else if (upgradableObject.slotObject != kitchen::SlotType::None)
            term = dataManager.GetSlotTypeString(upgradableObject.slotObject);
        else
            term = dataManager.GetFoodTypeString(upgradableObject.foodObject);
        // Without a term the text is left as it is.
        if (!term.empty()) name->SetTerm(term);
    }
    SetStarNumber(dataManager);
}

void UpgradeObject::SetStarNumber(const data::DataManager& dataManager) {
    engine::Object* stars = GetObject().Find(kStarGroup);
    if (!stars) return;
    const int level = Level(dataManager);
    for (size_t i = 0; i < stars->ChildCount(); ++i) {
        // At level 3 the children 0 and 1 are lit and child 2 is off; levels 0 and 1 light none.
        // Setting both states clears stars left from a reused button's earlier thing.
        if (engine::Object* active = stars->Child(i).Find(kStarActive))
            active->SetActive(static_cast<int>(i) < level - 1);
    }
}

}  // namespace world

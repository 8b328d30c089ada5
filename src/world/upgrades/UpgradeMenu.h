#pragma once
// The list of upgrade buttons of one tab beside the info box that buys the chosen one.

#include <vector>

#include "KitchenUpgrade.h"
#include "data/upgrades/UpgradableObject.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace data {
class DataManager;
}
namespace shell {
class QuorvexToggleGroup;
class ScrollRectController;
}  // namespace shell

namespace world {

class InfoBox;
class UpgradeObject;

// Below its child "UpgradeWindow" it finds the radio group of the buttons, the list's scroll
// controller and the info box. A tab's list holds one pooled button per slot kind, food item or
// interior object of the current map, sorted so that what opens first comes first; buttons of
// things the player's progress has not opened are dimmed. When a tab opens, the first button
// below the top level is chosen and scrolled to.
class UpgradeMenu : public engine::Component {
public:
    static constexpr int kPoolGrowth = 4;
    static constexpr int kPoolMinimum = 6;
    // Height added to each button in the list's size.
    static constexpr float kButtonSpacing = 25.0f;

    static void Describe(engine::Fields<UpgradeMenu>& fields);

    world::InfoBox* InfoBox() const;
    void SetInfoBox(world::InfoBox* box);
    const std::vector<engine::Ref<UpgradeObject>>& UpgradeObjects() const { return upgradeObjects; }
    int SelectionIndex() const { return selectionIndex; }
    int SnapToObjectIndex() const { return snapToObjectIndex; }

    // Builds the buttons of a tab anew, wires them and chooses the first one below the top level.
    void InitKitchenButtons(KitchenUpgrade tab);
    // Takes a button for every thing of the tab and sorts them.
    void CreateUpgradeObjectList(KitchenUpgrade tab);
    // Dims the button of a thing that opens after the level number `lastOpenedLevelIndex`.
    bool SetInteractability(int index, int lastOpenedLevelIndex);
    UpgradeObject* InstantiateTheButton();
    // The press of a button: it is chosen and shown in the info box.
    void OnValueChanged(int index);
    // At the frame's end, chooses `snapToObjectIndex` and scrolls to it.
    engine::Routine OnValueChangeOnStart();

    // The order of a thing in its tab: interiors 0; slots by their opening level (+10), the
    // cookers first; food by its opening level (+10), else plates, then food, then the rest.
    static int SortKey(const data::UpgradableObject& thing, const data::DataManager& dataManager);
    // The level number from which the thing's upgrades are offered; 0 when it has no row.
    static int UnlockValue(const data::UpgradableObject& thing, const data::DataManager& dataManager);

protected:
    void Awake() override;
    void OnDestroy() override;

    void ReturnButtonsToPool();

    engine::TemplateName upgradeObjectButton;
    engine::Ref<shell::QuorvexToggleGroup> toggleButtonsParent;
    std::vector<engine::Ref<UpgradeObject>> upgradeObjects;
    engine::Ref<world::InfoBox> infoBox;
    int selectionIndex = 0;
    int snapToObjectIndex = 0;
    engine::Ref<shell::ScrollRectController> scrollRectController;
};

}  // namespace world

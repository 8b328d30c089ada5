/*
 * Fills the upgrade list of one tab with pooled buttons and passes the chosen one to the info box.
 * InitKitchenButtons drives it: it gives the old buttons back, has the new list built in sorted
 * order, wires each button, and starts a routine that makes the first choice at the frame's end. A
 * button's position in upgradeObjects is its identity throughout: click handlers, the toggle
 * group, dimming and scrolling all use that index, so the order must not change once the buttons
 * are wired.
 */
#include "UpgradeMenu.h"

#include <algorithm>

#include "InfoBox.h"
#include "UpgradeObject.h"
#include "data/common/CommonDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Pools.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Button.h"
#include "shell/sound/ButtonSounds.h"
#include "shell/toolkit/QuorvexToggle.h"
#include "shell/toolkit/ScrollRectController.h"

namespace world {

ENGINE_TYPE(UpgradeMenu);

namespace {

constexpr const char* kUpgradeWindow = "UpgradeWindow";
// Lifts things with an opening level behind those without one: a slot opening at level 1 gets key
// 11, while the keys of things without a row run from -2 to 0.
constexpr int kOpeningOffset = 10;
// A thing at level 4 shows all three stars, as level L lights L − 1 of them.
constexpr int kTopLevel = 4;

}  // namespace

void UpgradeMenu::Describe(engine::Fields<UpgradeMenu>& fields) {
    fields("upgradeObjectButton", &UpgradeMenu::upgradeObjectButton);
    fields.Call("OnValueChanged", &UpgradeMenu::OnValueChanged);
}

InfoBox* UpgradeMenu::InfoBox() const {
    return infoBox.Get();
}

void UpgradeMenu::SetInfoBox(world::InfoBox* box) {
    infoBox = box;
}

void UpgradeMenu::Awake() {
    engine::Object* window = GetObject().Find(kUpgradeWindow);
    if (window) {
        toggleButtonsParent = window->FindInChildren<shell::QuorvexToggleGroup>(true);
        scrollRectController = window->FindInChildren<shell::ScrollRectController>(true);
        // The namespace is spelled out because inside this class the plain name InfoBox means the
        // method, not the type.
        infoBox = window->FindInChildren<world::InfoBox>(true);
    }
    if (infoBox) infoBox->SetUpgradeMenuInParent(this);
    upgradeObjects.clear();
    // A missing template is only logged here; InstantiateTheButton then returns null and the list
    // stays empty.
    if (const auto* source = engine::SceneFiles::LoadTemplate(upgradeObjectButton.value))
        engine::Pools::Create(*source, kPoolGrowth, kPoolMinimum);
    else
        engine::Log::Error("UpgradeMenu: The upgrade button template is missing: {}", upgradeObjectButton.value);
}

void UpgradeMenu::OnDestroy() {
    upgradeObjects.clear();
}

void UpgradeMenu::ReturnButtonsToPool() {
    for (auto& button : upgradeObjects) {
        if (!button) continue;
        engine::Object& object = button->GetObject();
        // A button the pool does not take back, such as one made directly when the pool gave none,
        // is destroyed instead.
        if (!engine::Pools::Despawn(object)) engine::Destroy(object);
    }
    upgradeObjects.clear();
}

UpgradeObject* UpgradeMenu::InstantiateTheButton() {
    const auto* source = engine::SceneFiles::LoadTemplate(upgradeObjectButton.value);
    if (!source || !toggleButtonsParent) return nullptr;
    engine::Object* object = engine::Pools::Spawn(*source, toggleButtonsParent->GetObject());
    // When the pool hands out nothing, the button is built straight from the template, so the list
    // is still complete.
    if (!object) object = &engine::SceneFiles::Instantiate(*source, toggleButtonsParent->GetObject());
    // A reused button starts at scale 1, and below as interactable, whatever its last use left
    // behind.
    object->SetScale(glm::vec3(1));
    auto* button = object->Get<UpgradeObject>();
    if (!button) {
        engine::Log::Error("UpgradeMenu: The upgrade button template has no UpgradeObject");
        return nullptr;
    }
    button->ChangeInteractable(true);
    upgradeObjects.emplace_back(button);
    return button;
}

// The old buttons must go back first, because CreateUpgradeObjectList only appends to
// upgradeObjects.
void UpgradeMenu::InitKitchenButtons(KitchenUpgrade tab) {
    ReturnButtonsToPool();
    CreateUpgradeObjectList(tab);
    const auto* map = data::CommonDataManager::CurrentMap();
    // The last unlocked id plus one is the highest level number that counts as open: with id 4 the
    // limit is 5, so a thing opening at 5 can be pressed and one opening at 6 is dimmed.
    const int lastOpenedLevel = map ? map->GetLastUnlockedLevelId() + 1 : 0;
    bool snapChosen = false;
    for (size_t i = 0; i < upgradeObjects.size(); ++i) {
        UpgradeObject* button = upgradeObjects[i].Get();
        if (!button) continue;
        const int index = static_cast<int>(i);
        if (auto* click = button->GetObject().Get<engine::Button>()) {
            // A pooled button may still carry the listener of an earlier list, which would choose
            // by an outdated index as well.
            click->onClick.RemoveAllListeners();
            click->onClick.AddListener([this, index] { OnValueChanged(index); }, LifeFlag());
        }
        SetInteractability(index, lastOpenedLevel);
        // Moving each button to the end in turn makes the order on screen match the list, wherever
        // reused buttons stood among their siblings.
        button->GetObject().SetAsLastSibling();
        if (!snapChosen && map && button->Level(*map) < kTopLevel) {
            snapToObjectIndex = index;
            snapChosen = true;
        }
    }
    // A kept index beyond a list whose every thing is at the top level chooses the first button.
    if (!snapChosen && snapToObjectIndex >= static_cast<int>(upgradeObjects.size())) snapToObjectIndex = 0;
    if (!toggleButtonsParent) return;
    engine::Object& content = toggleButtonsParent->GetObject();
    float buttonHeight = 0;
    // The first button stands for all, since they share one template. With a height of 100, six
    // buttons give (100 + 25) * 6 = 750; an empty list gives 0. The width is kept.
    if (!upgradeObjects.empty() && upgradeObjects.front())
        buttonHeight = upgradeObjects.front()->GetObject().LocalRect().Size().y;
    content.SetSize(
        {content.GetTransform().size.x, (buttonHeight + kButtonSpacing) * static_cast<float>(upgradeObjects.size())});
    // Handed over in list order, so that ChangeToggleSetting can take the same index as
    // OnValueChanged.
    std::vector<engine::Ref<shell::QuorvexToggle>> toggles;
    for (auto& button : upgradeObjects) toggles.emplace_back(button.Get());
    toggleButtonsParent->InitializeTheToggleGroup(std::move(toggles));
    // A choice still waiting from a tab opened earlier in the frame is dropped, or two routines
    // would choose and scroll.
    StopRoutine("OnValueChangeOnStart");
    if (!upgradeObjects.empty()) StartRoutine(OnValueChangeOnStart(), "OnValueChangeOnStart");
}

// Gathers the tab's things from the map's tables, sorts them, and only then makes the buttons, so
// upgradeObjects ends up in sorted order. The Level tab has no things and yields no buttons.
void UpgradeMenu::CreateUpgradeObjectList(KitchenUpgrade tab) {
    if (infoBox) infoBox->SetIsInterior(false);
    auto* map = data::CommonDataManager::CurrentMap();
    if (!map) return;
    std::vector<data::UpgradableObject> things;
    switch (tab) {
        case KitchenUpgrade::Slot:
            if (map->SlotInfoList())
                for (const auto& row : map->SlotInfoList()->SlotInfos) things.emplace_back(row.SlotType);
            break;
        case KitchenUpgrade::Food:
            if (map->ItemInfoList())
                for (const auto& row : map->ItemInfoList()->ItemInfos)
                    if (!row.isNonUgradable) things.emplace_back(row.ItemFoodType);
            break;
        case KitchenUpgrade::Interior:
            if (infoBox) infoBox->SetIsInterior(true);
            if (map->InteriorInfoList())
                for (const auto& row : map->InteriorInfoList()->InteriorInfos) things.emplace_back(row.ItemType);
            break;
        case KitchenUpgrade::Level: break;
    }
    // Equal keys keep their table order; interiors all have key 0, so they appear just as their
    // table lists them.
    std::stable_sort(things.begin(), things.end(),
                     [map](const auto& a, const auto& b) { return SortKey(a, *map) < SortKey(b, *map); });
    for (const auto& thing : things) {
        UpgradeObject* button = InstantiateTheButton();
        // All buttons come from the same template, so after one failure the rest are not tried.
        if (!button) return;
        button->SetUpgradableObject(thing);
        // Named for its thing, so that guided steps and scripts can point at it.
        button->GetObject().SetName(thing.GetUpgradeName());
        button->ChangeButtonInfo(*map);
    }
}

// The kind of a thing is told by its fields: an interior type first, then a slot type, and food
// when both are None. A missing table or row gives 0, which SetInteractability treats as open from
// the start.
int UpgradeMenu::UnlockValue(const data::UpgradableObject& thing, const data::DataManager& dataManager) {
    if (thing.interiorItemType != data::InteriorItemType::None) return 0;
    if (thing.slotObject != kitchen::SlotType::None) {
        const auto& slots = dataManager.SlotLevelBasedUpgradeMap();
        if (!slots) return 0;
        const auto found = slots->find(thing.slotObject);
        return found == slots->end() ? 0 : found->second;
    }
    const auto& foods = dataManager.LevelBasedUpgradeMap();
    if (!foods) return 0;
    const auto found = foods->find(thing.foodObject);
    return found == foods->end() ? 0 : found->second.itemValue;
}

// Smaller keys come first. A cooker without an opening level gets -1, but one opening at level 3
// gets 13 like any other slot.
int UpgradeMenu::SortKey(const data::UpgradableObject& thing, const data::DataManager& dataManager) {
    if (thing.interiorItemType != data::InteriorItemType::None) return 0;
    if (thing.slotObject != kitchen::SlotType::None) {
        const int value = UnlockValue(thing, dataManager);
        if (value > 0) return value + kOpeningOffset;
        if (thing.slotObject == kitchen::SlotType::Cooker_0 || thing.slotObject == kitchen::SlotType::Cooker_1)
            return -1;
        return value;
    }
    const auto& foods = dataManager.LevelBasedUpgradeMap();
    // Having a row is enough for food to be lifted: a value of 0 gives 10, whereas a slot with
    // value 0 stays at 0.
    if (foods && foods->contains(thing.foodObject)) return foods->at(thing.foodObject).itemValue + kOpeningOffset;
    switch (thing.foodObject.foodTypePart1) {
        case data::FoodType_Part1::Plate: return -2;
        case data::FoodType_Part1::Food: return -1;
        default: return 0;
    }
}

bool UpgradeMenu::SetInteractability(int index, int lastOpenedLevelIndex) {
    if (index < 0 || index >= static_cast<int>(upgradeObjects.size())) return false;
    UpgradeObject* button = upgradeObjects[static_cast<size_t>(index)].Get();
    const auto* map = data::CommonDataManager::CurrentMap();
    if (!button || !map) return false;
    bool interactable = true;
    // Interiors have no opening level and can always be chosen; for the rest a negative opening
    // level dims the button whatever the progress.
    if (button->UpgradableObject().interiorItemType == data::InteriorItemType::None) {
        const int opening = UnlockValue(button->UpgradableObject(), *map);
        interactable = opening >= 0 && opening <= lastOpenedLevelIndex;
    }
    button->ChangeInteractable(interactable);
    return interactable;
}

// Runs for presses and also for the automatic choice when a tab opens, so the press sound is heard
// then too. An index outside the list is ignored before anything changes.
void UpgradeMenu::OnValueChanged(int index) {
    if (index < 0 || index >= static_cast<int>(upgradeObjects.size())) return;
    UpgradeObject* button = upgradeObjects[static_cast<size_t>(index)].Get();
    if (!button) return;
    shell::ButtonSounds::Play(shell::ButtonSounds::ui_button_pressed);
    if (toggleButtonsParent) toggleButtonsParent->ChangeToggleSetting(index);
    selectionIndex = index;
    auto* common = data::CommonDataManager::Instance.Get();
    if (infoBox && common && common->dataManager)
        infoBox->SetInfoBoxDetails(button, common->mapID, *common->dataManager);
}

engine::Routine UpgradeMenu::OnValueChangeOnStart() {
    co_await engine::EndOfFrame();
    // Counted after the wait, because the list may have been emptied or refilled meanwhile.
    const int count = static_cast<int>(upgradeObjects.size());
    if (count == 0) co_return;
    OnValueChanged(snapToObjectIndex);
    if (scrollRectController) StartRoutine(scrollRectController->SnapToIndexAnim(snapToObjectIndex, count));
}

}  // namespace world

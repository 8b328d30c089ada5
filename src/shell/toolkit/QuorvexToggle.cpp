/*
 * Keeps toggle state in the pictures themselves: a toggle is on when its ToggleOnOff child is
 * active, and no separate flag exists. A group collects its toggles, takes its object's name as
 * the save key and then restores the saved setting through the same path a tap uses, so restoring
 * raises the event too. ChangeToggleSetting picks between radio choice and switch by the number of
 * toggles. The group must be initialized before it is used, since until then it has no toggles and
 * no key.
 */
#include "QuorvexToggle.h"

#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "shell/effects/Fades.h"

namespace shell {

ENGINE_TYPE(QuorvexToggle);
ENGINE_TYPE(QuorvexToggleGroup);

namespace {

constexpr const char* kToggleOnOff = "ToggleOnOff";
constexpr const char* kSelectionIcon = "SelectionIcon";

}  // namespace

void QuorvexToggle::Describe(engine::Fields<QuorvexToggle>& fields) {
    fields.Call("SwitchToggleOn", &QuorvexToggle::SwitchToggleOn);
    fields.Call("ChangeInteractable", &QuorvexToggle::ChangeInteractable);
}

void QuorvexToggle::FindPictures() {
    toggleOnOffObject = GetObject().Find(kToggleOnOff);
    selectionIcon = GetObject().Find(kSelectionIcon);
}

bool QuorvexToggle::isToggleOn() const {
    // Reads the child's own active flag; a toggle without that picture counts as off.
    return toggleOnOffObject && toggleOnOffObject->ActiveSelf();
}

void QuorvexToggle::SwitchToggleOn(bool condition) {
    // Looks the children up again if either is missing, which covers a group switching its toggles
    // before their Awake has run.
    if (!toggleOnOffObject || !selectionIcon) FindPictures();
    if (toggleOnOffObject) toggleOnOffObject->SetActive(condition);
    if (selectionIcon) selectionIcon->SetActive(!condition);
}

void QuorvexToggle::ChangeInteractable(bool condition) {
    // The button is optional; the dimming is applied without one as well.
    if (auto* button = GetObject().Get<engine::Button>()) button->SetInteractable(condition);
    OpacitySetter::SetAlphaInChildren(GetObject(), condition ? 1.0f : kDimmedAlpha);
}

void QuorvexToggleGroup::Describe(engine::Fields<QuorvexToggleGroup>& fields) {
    fields("isImageOnMeansOn", &QuorvexToggleGroup::isImageOnMeansOn);
    fields("isStartFromTheLastClicked", &QuorvexToggleGroup::isStartFromTheLastClicked);
    // The cast selects the overload without arguments, as the bare name would be ambiguous.
    fields.Call("InitializeTheToggleGroup",
                static_cast<void (QuorvexToggleGroup::*)()>(&QuorvexToggleGroup::InitializeTheToggleGroup));
    fields.Call("ChangeToggleSetting", &QuorvexToggleGroup::ChangeToggleSetting);
}

void QuorvexToggleGroup::InitializeTheToggleGroup() {
    std::vector<engine::Ref<QuorvexToggle>> toggles;
    for (QuorvexToggle* toggle : GetObject().FindAllInChildren<QuorvexToggle>(true)) toggles.emplace_back(toggle);
    InitializeTheToggleGroup(std::move(toggles));
}

void QuorvexToggleGroup::InitializeTheToggleGroup(std::vector<engine::Ref<QuorvexToggle>> toggles) {
    toggleList = std::move(toggles);
    // Must be set before Init, which reads the saved setting under this name.
    toggleName = GetObject().Name();
    Init();
}

void QuorvexToggleGroup::Init() {
    const int saved = data::SaveManager::GetToggleSetting(toggleName);
    if (!IsSwitch()) {
        // A saved index outside the list selects nothing: the toggles are all drawn as not chosen
        // and no event is raised.
        ChangeToggleSetting(saved);
        return;
    }
    // Shown opposite to the saved state, so that the flip below brings it back and announces it.
    if (toggleList[0]) toggleList[0]->SwitchToggleOn((saved != 0) == isImageOnMeansOn);
    // The index is ignored for a switch. With isImageOnMeansOn false, a saved 1 is first drawn
    // off, then the flip turns it on and announces 1.
    ChangeToggleSetting(0);
}

void QuorvexToggleGroup::ChangeToggleSetting(int index) {
    if (IsSwitch())
        FlipSwitch();
    else
        ChooseToggle(index);
}

void QuorvexToggleGroup::ChooseToggle(int index) {
    for (size_t i = 0; i < toggleList.size(); ++i) {
        if (!toggleList[i]) continue;
        if (static_cast<int>(i) != index) {
            // With isImageOnMeansOn false the unchosen toggles show SelectionIcon and the chosen
            // one ToggleOnOff; true swaps the two.
            toggleList[i]->SwitchToggleOn(isImageOnMeansOn);
            continue;
        }
        // Updated, and saved if wanted, before the event, so listeners that ask the group already
        // get the new choice.
        currentToggleIndex = index;
        toggleList[i]->SwitchToggleOn(!isImageOnMeansOn);
        if (isStartFromTheLastClicked) data::SaveManager::SetToggleSetting(toggleName, index);
        OnToggleOnOff.Raise(index);
    }
}

void QuorvexToggleGroup::FlipSwitch() {
    currentToggleIndex = 0;
    // Index 0 exists because IsSwitch has checked for exactly one entry, but the toggle it refers
    // to may be gone.
    QuorvexToggle* toggle = toggleList[0].Get();
    if (!toggle) return;
    const bool shownOn = toggle->isToggleOn();
    toggle->SwitchToggleOn(shownOn == isImageOnMeansOn);
    // Read back from the picture after the change, so the saved and announced state is what is
    // shown.
    const int state = toggle->isToggleOn() ? 1 : 0;
    if (isStartFromTheLastClicked) data::SaveManager::SetToggleSetting(toggleName, state);
    OnToggleOnOff.Raise(state);
}

}  // namespace shell

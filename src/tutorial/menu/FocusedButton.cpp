/*
 * Moves a menu's lesson on when its awaited button is pressed. Enabling hooks the button's or
 * toggle's press once; a press waits briefly, then checks the saved place kept by FocusMaskManager
 * against this button's number. Only a match hides the tutor and stores the next number.
 */
#include "FocusedButton.h"

#include "FocusMaskManager.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "shell/menus/MenuScreen.h"

namespace tutorial {

ENGINE_TYPE(FocusedButton);

void FocusedButton::Describe(engine::Fields<FocusedButton>& fields) {
    fields("menuName", &FocusedButton::menuName)("OrderNumber", &FocusedButton::OrderNumber)(
        "isActivated", &FocusedButton::isActivated)("menuTutorialLocalizedString",
                                                    &FocusedButton::menuTutorialLocalizedString);
    // OnPressed schedules this call by the same string, so the two must stay alike.
    fields.Call("FocusMaskMoveToNext", &FocusedButton::FocusMaskMoveToNext);
}

void FocusedButton::Awake() {
    // Climbs to the object just below the root: from root > A > B > button it stops at A, where
    // the tutor's path starts.
    engine::Object* top = &GetObject();
    while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
    tutor = top->Find(kTutorPath);
}

void FocusedButton::OnEnable() {
    AddTutorialFunctionToFocusedButton();
}

const std::string& FocusedButton::GetMenuName() {
    if (menuName.empty()) FindMenuName();
    return menuName;
}

void FocusedButton::FindMenuName() {
    if (const auto* screen = GetObject().FindInParents<shell::MenuScreen>()) {
        menuName = screen->GetObject().Name();
        return;
    }
    if (const engine::Scene* scene = engine::Scenes::Active()) menuName = scene->Name();
}

void FocusedButton::AddTutorialFunctionToFocusedButton() {
    const FocusMaskManager* manager = FocusMaskManager::Instance.Get();
    // The listening flag keeps a second enabling from adding a second listener, which would handle
    // each press twice.
    if (!manager || !isActivated || listening || !manager->IsTutorialContinues(GetMenuName())) return;
    // One listener is enough: the press checks whose turn it is.
    if (auto* button = GetObject().Get<engine::Button>()) {
        button->onClick.AddListener(this, &FocusedButton::OnPressed);
        listening = true;
    } else if (auto* toggle = GetObject().Get<engine::Toggle>()) {
        toggle->onValueChanged.AddListener(this, &FocusedButton::OnToggled);
        listening = true;
    }
}

void FocusedButton::OnPressed() {
    CallLater("FocusMaskMoveToNext", kMoveToNextDelay);
}

void FocusedButton::OnToggled(bool) {
    OnPressed();
}

void FocusedButton::FocusMaskMoveToNext() {
    FocusMaskManager* manager = FocusMaskManager::Instance.Get();
    if (!manager) return;
    const std::string& menu = GetMenuName();
    // The turn is judged after the delay. With number 2, a saved 2 becomes 3; a saved 1 or 10000
    // is ignored.
    if (FocusMaskManager::SavedIndex(menu) != OrderNumber) return;
    if (tutor) tutor->SetActive(false);
    manager->SetTheButtonIndex(menu, OrderNumber + 1);
}

}  // namespace tutorial

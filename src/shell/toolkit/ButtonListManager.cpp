/*
 * Numbers the buttons shown in a list, and separately keeps a single button's two looks in step
 * with whether it can be pressed. The numbering runs on waking or when the scene calls SetButtons,
 * while the styler polls its button on each update.
 */
#include "ButtonListManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "shell/buttons/ButtonType.h"
#include "shell/toolkit/ScrollRectSnap.h"

namespace shell {

ENGINE_TYPE(ButtonListManager);
ENGINE_TYPE(ButtonStyler);

namespace {

// Whether an object and its parents up to `top` are switched on. Asked while the scene wakes, when
// the hierarchy's own activity may not have reached the children yet.
bool ShownBelow(const engine::Object& object, const engine::Object& top) {
    // The top object's own switch is not tested, so a list that is itself off can still number its
    // buttons.
    for (const engine::Object* at = &object; at && at != &top; at = at->Parent())
        if (!at->ActiveSelf()) return false;
    return true;
}

}  // namespace

void ButtonListManager::Describe(engine::Fields<ButtonListManager>& fields) {
    fields("typeName", &ButtonListManager::typeName)("setButtonsOnAwake", &ButtonListManager::setButtonsOnAwake);
    fields.Call("SetButtons", &ButtonListManager::SetButtons);
}

void ButtonListManager::Awake() {
    snapper = GetObject().FindInParents<ScrollRectSnap>();
    if (setButtonsOnAwake) SetButtons();
}

void ButtonListManager::SetButtons() {
    // Emptied first, so that a repeated call renumbers the list instead of adding the same buttons
    // again. Hidden buttons are left out and leave no gap in the numbers.
    buttonTypeArray.clear();
    for (ButtonType* button : GetObject().FindAllInChildren<ButtonType>(true))
        if (ShownBelow(button->GetObject(), GetObject())) buttonTypeArray.emplace_back(button);
    for (size_t i = 0; i < buttonTypeArray.size(); ++i) {
        ButtonType& button = *buttonTypeArray[i];
        // IDs count from 0, names and labels from 1: with typeName "Item" the third button gets ID
        // 2, name "Item03" and label "3".
        const int number = static_cast<int>(i) + 1;
        button.SetItemID(static_cast<int>(i));
        button.SetItemName(fmt::format("{}{:02}", typeName, number));
        if (auto* label = button.GetObject().FindInChildren<engine::Text>(true)) label->SetText(std::to_string(number));
    }
}

void ButtonStyler::OnEnable() {
    button = GetObject().Get<engine::Button>();
    if (!button) engine::Log::Warning("A button component is needed in the object!");
}

void ButtonStyler::Update() {
    if (!button) return;
    // Read afresh at each update, so a change of state shows without the button having to announce
    // it.
    const bool interactable = button->IsInteractable();
    if (active) active->SetActive(interactable);
    if (disable) disable->SetActive(!interactable);
}

}  // namespace shell

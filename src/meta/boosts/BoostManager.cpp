/*
 * Turns presses on the boost buttons into flags for the next level and, on request, into spent
 * stock. Awake collects the buttons, OnEnable hooks a toggle onto each and clears the flags once
 * the player's level is high enough, and OnDisable unhooks them. A press runs
 * EnableBoostDependingOnType, which changes the manager's flag, the button's face and the button's
 * chosen state together. UseTheBoosts goes by the buttons' chosen state and not by the flags, so a
 * flag set through BoostInitialization alone costs nothing there.
 */
#include "BoostManager.h"

#include "BoostButton.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "shell/menus/MenuSystem.h"
#include "tutorial/menu/FocusMaskManager.h"

namespace meta {

ENGINE_TYPE(BoostManager);

using data::MoneyType;

void BoostManager::Describe(engine::Fields<BoostManager>& fields) {
    fields("isDoublePriceEnabled", &BoostManager::isDoublePriceEnabled)(
        "isInstantCookEnabled", &BoostManager::isInstantCookEnabled)("isBurnProofEnabled",
                                                                     &BoostManager::isBurnProofEnabled);
    fields.Call("UseTheBoosts", &BoostManager::UseTheBoosts);
    fields.Call("ResetBoosts", &BoostManager::ResetBoosts);
}

void BoostManager::Awake() {
    instance = this;
    menuSystem = GetObject().FindInParents<shell::MenuSystem>();
    for (BoostButton* button : GetObject().FindAllInChildren<BoostButton>(true)) boostButtons.emplace_back(button);
    // Looked up from the parent and kept apart from the row's children, so ShowRow switches it in
    // a step of its own.
    if (engine::Object* parent = GetObject().Parent()) playRandomButton = parent->Find(kPlayRandomButtonName);
}

void BoostManager::OnDestroy() {
    // Another manager may have taken the slot in its own Awake; only the current holder empties
    // it.
    if (instance.Get() == this) instance.Reset();
}

void BoostManager::OnEnable() {
    // At level 2 the row is hidden and no toggle is added; level 3 is the first to get them.
    const bool offered = data::SaveManager::GetExperienceLevel() >= kFirstBoostExperienceLevel;
    ShowRow(offered);
    if (!offered) return;
    for (const auto& boostButton : boostButtons) {
        engine::Button* button = boostButton ? boostButton->GetButton() : nullptr;
        if (!button) continue;
        // The listener carries its own reference and tests it at the press, so it does not depend
        // on the vector's element or on the button still being there.
        engine::Ref<BoostButton> target = boostButton;
        clickListeners.emplace_back(button, button->onClick.AddListener(
                                                [this, target] {
                                                    if (target)
                                                        EnableBoostDependingOnType(*target, target->GetBoostType());
                                                },
                                                LifeFlag()));
    }
    ResetBoosts();
}

// The row hides its parts rather than itself, so that it looks again each time the details open.
void BoostManager::ShowRow(bool shown) {
    engine::Object& row = GetObject();
    for (size_t i = 0; i < row.ChildCount(); ++i) row.Child(i).SetActive(shown);
    if (playRandomButton) playRandomButton->SetActive(shown);
}

// Only the toggles added here go; the buttons keep their own click sound.
void BoostManager::OnDisable() {
    // Toggles left in place would double at the next enable, and one press would then switch a
    // boost on and straight off again.
    for (auto& [button, id] : clickListeners)
        if (button) button->onClick.RemoveListener(id);
    clickListeners.clear();
}

bool BoostManager::LevelMenuTutorialRuns() {
    return tutorial::FocusMaskManager::Continues(shell::MenuSystem::kLevelMenuName);
}

void BoostManager::EnableBoostDependingOnType(BoostButton& boostButton, MoneyType type) {
    // With no stock there is nothing to choose, except in the level list's tutorial, which lends one.
    if (!LevelMenuTutorialRuns() && boostButton.GetBoostAmount() <= 0) return;
    // Each call flips the state, so a second call for the same button takes the boost off again.
    const bool selected = !boostButton.IsSelected();
    BoostInitialization(type, selected);
    boostButton.IconActivation(selected);
    boostButton.SetSelected(selected);
}

void BoostManager::BoostInitialization(MoneyType boostType, bool boolToSet) {
    switch (boostType) {
        case MoneyType::BoostDoublePrice: isDoublePriceEnabled = boolToSet; return;
        case MoneyType::BoostInstantCook: isInstantCookEnabled = boolToSet; return;
        case MoneyType::BoostBurnProof: isBurnProofEnabled = boolToSet; return;
        // Any other money type is logged and leaves the three flags as they were.
        default:
            engine::Log::Error("Boost type of " + data::EnumName(boostType) +
                               " is not accepted. Should only be the DoublePrice, InstantCook or BurnProof");
    }
}

void BoostManager::ResetBoosts() {
    isDoublePriceEnabled = false;
    isInstantCookEnabled = false;
    isBurnProofEnabled = false;
}

void BoostManager::UseTheBoosts() {
    using Quorvex::Analytics::AnalyticsBroadcaster;
    // The selection is read but not cleared here, so a second call with the same buttons selected
    // would charge for them again.
    for (const auto& button : boostButtons) {
        if (!button || !button->IsSelected()) continue;
        const MoneyType type = button->GetBoostType();
        data::SaveManager::DecreaseMoneyTypeCount(type, 1);
        const std::string name = data::EnumName(type);
        AnalyticsBroadcaster::LogSpendVirtualCurrency(kSpendCategory, name, name, 1);
    }
}

BoostButton* BoostManager::GetBoostButton(MoneyType type) const {
    // If two buttons carry the same type, the one Awake found first is returned.
    for (const auto& button : boostButtons)
        if (button && button->GetBoostType() == type) return button.Get();
    return nullptr;
}

}  // namespace meta

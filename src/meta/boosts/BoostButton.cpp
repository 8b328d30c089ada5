/*
 * Keeps one boost button's stock, picture and chosen state in step with the save data. While
 * enabled it listens to the save manager's money event, and each reading of the stock passes
 * through SetBoostButtonIcons to the faces component found in Awake. The chosen state is only
 * stored here; BoostManager changes it together with its own flags.
 */
#include "BoostButton.h"

#include "BoostButtonIcons.h"
#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace meta {

ENGINE_TYPE(BoostButton);

void BoostButton::Describe(engine::Fields<BoostButton>& fields) {
    fields.Inherit<shell::ButtonType>();
    fields("boostType", &BoostButton::boostType)("boostImage", &BoostButton::boostImage)(
        "boostAmount", &BoostButton::boostAmount)("isSelected", &BoostButton::isSelected);
}

void BoostButton::Awake() {
    ButtonType::Awake();
    boostButtonIcons = GetObject().FindInChildren<BoostButtonIcons>(true);
    if (boostButtonIcons) boostButtonIcons->Init();
    if (!boostImage)
        if (engine::Object* picture = GetObject().Find(kBoostImageName)) boostImage = picture->Get<engine::Image>();
}

void BoostButton::OnEnable() {
    isSelected = false;
    // Read again on each enable, because changes made while the button was disabled were not
    // heard. This also hides the chosen face, to match the flag just cleared.
    SetBoostButtonIcons(boostType);
    data::SaveManager::OnMoneyAmountChanged.Add(this, &BoostButton::OnMoneyChanged);
}

void BoostButton::OnDisable() {
    data::SaveManager::OnMoneyAmountChanged.Remove(this, &BoostButton::OnMoneyChanged);
}

void BoostButton::OnMoneyChanged(data::MoneyType type) {
    if (type == boostType) SetBoostButtonIcons(type);
}

engine::Button* BoostButton::GetButton() const {
    return button ? button.Get() : GetObject().Get<engine::Button>();
}

// Also for a button that never woke, such as a roulette face kept hidden.
engine::SpriteName BoostButton::GetBoostSprite() const {
    const engine::Image* image = boostImage.Get();
    // This const method does not keep what it finds, so the lookup repeats on each call while
    // boostImage is unset. With no picture the result is a default sprite name.
    if (!image)
        if (const engine::Object* picture = GetObject().Find(kBoostImageName)) image = picture->Get<engine::Image>();
    return image ? image->sprite : engine::SpriteName{};
}

// The callers here pass boostType. Another type would put a foreign stock into boostAmount, which
// BoostManager checks before it allows a toggle.
void BoostButton::SetBoostButtonIcons(data::MoneyType type) {
    boostAmount = data::SaveManager::GetMoneyCount(type);
    if (boostButtonIcons) boostButtonIcons->SetIcons(boostAmount);
}

void BoostButton::IconActivation(bool condition) {
    if (boostButtonIcons) boostButtonIcons->IconActivation(condition);
}

}  // namespace meta

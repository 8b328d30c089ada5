#pragma once
// One boost toggle of the level details: its picture, its stock and whether it is chosen.

#include "data/save/MoneyType.h"
#include "shell/buttons/ButtonType.h"

namespace engine {
class Image;
}  // namespace engine

namespace meta {

class BoostButtonIcons;

// Carries one boost kind, set in the scene. Each time it is shown it is unselected and shows the
// stock of its boost, and it follows every change of that stock. What a press does is given by
// the boost manager.
class BoostButton : public shell::ButtonType {
public:
    static constexpr const char* kBoostImageName = "BoostImage";

    static void Describe(engine::Fields<BoostButton>& fields);

    data::MoneyType GetBoostType() const { return boostType; }
    // The button set in the scene, else the one on this object.
    engine::Button* GetButton() const;
    engine::SpriteName GetBoostSprite() const;
    int GetBoostAmount() const { return boostAmount; }
    bool IsSelected() const { return isSelected; }
    void SetSelected(bool selected) { isSelected = selected; }

    // Reads the stock of the type and shows it.
    void SetBoostButtonIcons(data::MoneyType type);
    // Shows the chosen face (selected) or the stock (not selected).
    void IconActivation(bool condition);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMoneyChanged(data::MoneyType type);

    engine::Ref<BoostButtonIcons> boostButtonIcons;
    data::MoneyType boostType = data::MoneyType::BoostDoublePrice;
    engine::Ref<engine::Image> boostImage;
    int boostAmount = 0;
    bool isSelected = false;
};

}  // namespace meta

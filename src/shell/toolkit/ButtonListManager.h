#pragma once
// Numbers the buttons of a list, such as the level buttons of a map.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Button;
}

namespace shell {

class ButtonType;
class ScrollRectSnap;

// Gives each shown button below it its index, a name of `typeName` and a two-digit number
// ("Level01"), and its number as label.
class ButtonListManager : public engine::Component {
public:
    static void Describe(engine::Fields<ButtonListManager>& fields);

    void SetButtons();

    const std::vector<engine::Ref<ButtonType>>& ButtonTypeArray() const { return buttonTypeArray; }
    void SetButtonTypeArray(std::vector<engine::Ref<ButtonType>> buttons) { buttonTypeArray = std::move(buttons); }
    engine::Object* LastButtonLocation() const { return lastButtonLocation.Get(); }
    void SetLastButtonLocation(engine::Object* location) { lastButtonLocation = location; }
    ScrollRectSnap* Snapper() const { return snapper.Get(); }

protected:
    void Awake() override;

private:
    std::string typeName;
    bool setButtonsOnAwake = false;
    std::vector<engine::Ref<ButtonType>> buttonTypeArray;
    engine::Ref<engine::Object> lastButtonLocation;
    engine::Ref<ScrollRectSnap> snapper;
};

// Shows `active` while the button on its object can be pressed and `disable` while it cannot.
class ButtonStyler : public engine::Component {
public:
    static void Describe(engine::Fields<ButtonStyler>& fields) {
        fields("active", &ButtonStyler::active)("disable", &ButtonStyler::disable);
    }

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<engine::Object> active;
    engine::Ref<engine::Object> disable;
    engine::Ref<engine::Button> button;
};

}  // namespace shell

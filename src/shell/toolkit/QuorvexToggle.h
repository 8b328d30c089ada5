#pragma once
// Tab toggles drawn with two child pictures, and the radio groups and switches made of them.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace shell {

// A toggle that shows its child "ToggleOnOff" while on and its child "SelectionIcon" while off.
class QuorvexToggle : public engine::Component {
public:
    static constexpr float kDimmedAlpha = 0.2f;

    static void Describe(engine::Fields<QuorvexToggle>& fields);

    bool isToggleOn() const;
    void SwitchToggleOn(bool condition);
    // Lets the toggle's button take taps or not, and shows its pictures and texts full or dimmed.
    void ChangeInteractable(bool condition);

protected:
    void Awake() override { FindPictures(); }

private:
    void FindPictures();

    engine::Ref<engine::Object> toggleOnOffObject;
    engine::Ref<engine::Object> selectionIcon;
};

// A radio group of the toggles below it: one is chosen, the choice may be saved under the group's
// object name, and each change is announced. A group of one toggle is an on/off switch instead.
class QuorvexToggleGroup : public engine::Component {
public:
    using ToggleChangeEvent = engine::Event<int>;

    static void Describe(engine::Fields<QuorvexToggleGroup>& fields);

    void InitializeTheToggleGroup();
    void InitializeTheToggleGroup(std::vector<engine::Ref<QuorvexToggle>> toggles);
    // Restores the saved choice, or the first toggle when nothing was saved.
    void Init();
    void ChangeToggleSetting(int index);

    int CurrentToggleIndex() const { return currentToggleIndex; }
    const std::string& ToggleName() const { return toggleName; }

    // The chosen index, or a switch's new state (1 on, 0 off).
    ToggleChangeEvent OnToggleOnOff;

private:
    bool IsSwitch() const { return toggleList.size() == 1; }
    void ChooseToggle(int index);
    void FlipSwitch();

    bool isImageOnMeansOn = false;
    bool isStartFromTheLastClicked = false;
    std::vector<engine::Ref<QuorvexToggle>> toggleList;
    std::string toggleName;
    int currentToggleIndex = 0;
};

}  // namespace shell

#pragma once
// The tabbed window that holds the missions screen.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "shell/buttons/ToggleType.h"

namespace engine {
class Button;
}  // namespace engine

namespace shell {
class MenuSystem;
}  // namespace shell

namespace meta {

enum class GeneralAndMissionMenuType { Mission, GeneralAchievement };

// A tab of the window.
class GeneralAndMissionTab : public engine::Component {
public:
    static void Describe(engine::Fields<GeneralAndMissionTab>& fields) {
        fields("menuType", &GeneralAndMissionTab::menuType);
    }
    GeneralAndMissionMenuType menuType = GeneralAndMissionMenuType::Mission;
};

// The toggle that selects a tab.
class GeneralAndMissionTabToggleButton : public shell::ToggleType {
public:
    static void Describe(engine::Fields<GeneralAndMissionTabToggleButton>& fields) {
        fields.Inherit<shell::ToggleType>();
        fields("menuType", &GeneralAndMissionTabToggleButton::menuType);
    }
    GeneralAndMissionMenuType menuType = GeneralAndMissionMenuType::Mission;
};

// On "GeneralAndMission", whose screen is the missions screen. The main menu's mission button
// opens it on the missions tab; nothing opens the other tab.
class GeneralAndMissionMenuManager : public engine::Component {
public:
    static constexpr const char* kScreenName = "GeneralAndMission";
    static constexpr float kFade = 0.5f;

    static void Describe(engine::Fields<GeneralAndMissionMenuManager>&) {}
    static GeneralAndMissionMenuManager* Instance() { return instance.Get(); }

    void DisplaySocialWindow(GeneralAndMissionMenuType type);
    void ActivateToggle(GeneralAndMissionMenuType type);
    void ShowTheTab(GeneralAndMissionMenuType) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OpenMissions();

    static inline engine::Ref<GeneralAndMissionMenuManager> instance;

    engine::Ref<engine::Button> GeneralAndMissionMapMenuButton;
    engine::Ref<shell::MenuSystem> menuSystem;
    std::vector<engine::Ref<GeneralAndMissionTab>> generalAndMissionTabArray;
    std::vector<engine::Ref<GeneralAndMissionTabToggleButton>> toggleArray;
    int clickListener = 0;
};

}  // namespace meta

ENGINE_ENUM(meta::GeneralAndMissionMenuType, "Mission", "GeneralAchievement");

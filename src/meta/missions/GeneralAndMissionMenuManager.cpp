/*
 * Opens the tabbed missions window from the mission button and sets its toggles to match the
 * requested tab. Awake finds the button, the menu system and the toggles once, and later calls
 * work from those cached references. Opening goes through DisplaySocialWindow, which shows the
 * screen before it updates the toggles.
 */
#include "GeneralAndMissionMenuManager.h"

#include "MissionIcon.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "shell/menus/MenuSystem.h"

namespace meta {

ENGINE_TYPE(GeneralAndMissionMenuManager);
ENGINE_TYPE(GeneralAndMissionTab);
ENGINE_TYPE(GeneralAndMissionTabToggleButton);

void GeneralAndMissionMenuManager::Awake() {
    instance = this;
    if (auto* scene = GetObject().GetScene()) {
        if (auto* icon = scene->Root().FindInChildren<MissionIcon>(true))
            GeneralAndMissionMapMenuButton = icon->GetObject().Get<engine::Button>();
        if (auto* canvas = scene->Root().Find("MainMenu/MenuCanvas")) menuSystem = canvas->Get<shell::MenuSystem>();
    }
    for (auto* tab : GetObject().FindAllInChildren<GeneralAndMissionTab>(true))
        generalAndMissionTabArray.emplace_back(tab);
    for (auto* toggle : GetObject().FindAllInChildren<GeneralAndMissionTabToggleButton>(true))
        toggleArray.emplace_back(toggle);
    // The listener id is kept so that OnDestroy can remove exactly this handler from the button.
    if (GeneralAndMissionMapMenuButton)
        clickListener = GeneralAndMissionMapMenuButton->onClick.AddListener([this] { OpenMissions(); }, LifeFlag());
}

void GeneralAndMissionMenuManager::OnDestroy() {
    if (GeneralAndMissionMapMenuButton) GeneralAndMissionMapMenuButton->onClick.RemoveListener(clickListener);
    // Clears the shared pointer only if it still refers to this object, so a manager that woke
    // later stays registered.
    if (instance.Get() == this) instance.Reset();
}

void GeneralAndMissionMenuManager::OpenMissions() {
    DisplaySocialWindow(GeneralAndMissionMenuType::Mission);
}

void GeneralAndMissionMenuManager::DisplaySocialWindow(GeneralAndMissionMenuType type) {
    // Without a menu system the toggles stay unchanged as well.
    if (!menuSystem) return;
    menuSystem->ShowScreen(kScreenName, kFade, nullptr);
    ActivateToggle(type);
}

void GeneralAndMissionMenuManager::ActivateToggle(GeneralAndMissionMenuType type) {
    for (auto& button : toggleArray) {
        if (!button) continue;
        // Sets every toggle, not just the matching one, so the others are switched off explicitly.
        if (auto* toggle = button->GetObject().Get<engine::Toggle>()) toggle->SetIsOn(button->menuType == type);
    }
}

}  // namespace meta

/*
 * Switches warning windows by name and shows the popup that holds them through the menu system.
 * Waking records this holder as the shared instance and looks up the menu system above it and the
 * popup, coin converter and video controller below it; start then switches the windows off.
 * Closing goes back one screen instead of touching the windows.
 */
#include "WarningPopupManager.h"

#include "commerce/ads/WarningWatchVideo.h"
#include "engine/core/Log.h"
#include "meta/rewards/CoinConverter.h"
#include "shell/menus/MenuSystem.h"
#include "shell/menus/PopUpMenu.h"

namespace shell {

ENGINE_TYPE(WarningPopupManager);

void WarningPopupManager::Describe(engine::Fields<WarningPopupManager>& fields) {
    fields("warningScreens", &WarningPopupManager::warningScreens);
    fields.Call("ShowWarningByName", static_cast<void (WarningPopupManager::*)(const std::string&)>(
                                         &WarningPopupManager::ShowWarningByName));
    fields.Call("CloseWindow", &WarningPopupManager::CloseWindow);
}

void WarningPopupManager::Awake() {
    instance = this;
    menuSystem = GetObject().FindInParents<MenuSystem>();
    warningScreenParent = GetObject().FindInChildren<PopUpMenu>(true);
    coinConverter = GetObject().FindInChildren<meta::CoinConverter>(true);
    watchVideoController = GetObject().FindInChildren<commerce::WarningWatchVideo>(true);
}

void WarningPopupManager::Start() {
    for (auto& window : warningScreens)
        if (window) window->SetActive(false);
}

void WarningPopupManager::OnDestroy() {
    // A later holder may already have taken over the shared instance, so this one clears it only
    // while it still points here.
    if (instance.Get() == this) instance.Reset();
}

void WarningPopupManager::ShowWarningByName(const std::string& sceenName) {
    // With the popup already active only the window is swapped, and the menu system is not asked
    // to show it again.
    if (menuSystem && warningScreenParent && !warningScreenParent->GetObject().ActiveSelf())
        menuSystem->ShowScreen(warningScreenParent.Get());
    ShowOnly(sceenName);
}

void WarningPopupManager::ShowWarningByName(const std::string& sceenName,
                                            commerce::AdsManager::ShowAdSourceType sourceType,
                                            std::function<void()> callback) {
    ShowOnly(sceenName);
    if (menuSystem && warningScreenParent) menuSystem->ShowScreen(warningScreenParent.Get());
    if (!watchVideoController) return;
    // The wrapper accepts an empty callback, which std::function would throw on if it were called.
    watchVideoController->SetVideoButton(sourceType, [callback = std::move(callback)] {
        if (callback) callback();
        engine::Log::Info("VideoButtonSet");
    });
}

// A name that matches no window switches them all off.
void WarningPopupManager::ShowOnly(const std::string& windowName) {
    for (auto& window : warningScreens)
        if (window) window->SetActive(window->Name() == windowName);
}

void WarningPopupManager::CloseWindow() {
    if (menuSystem) menuSystem->GoBack(MenuSystem::kDefaultFade);
}

}  // namespace shell

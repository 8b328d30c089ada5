#pragma once
// The one popup that every short warning shares, shown by the name of its window.

#include <string>
#include <vector>

#include <functional>

#include "commerce/ads/AdsManager.h"
#include "engine/core/Object.h"

namespace commerce {
class WarningWatchVideo;
}  // namespace commerce

namespace meta {
class CoinConverter;
}  // namespace meta

namespace shell {

class MenuSystem;
class PopUpMenu;

// Sits on the holder of the warning popup. The popup holds one window per warning, each named
// after its warning; showing a warning opens the popup through the menu stack and switches on
// exactly the windows of that name. The latest holder to wake serves everyone.
class WarningPopupManager : public engine::Component {
public:
    static inline engine::Ref<WarningPopupManager> instance;
    static WarningPopupManager* Instance() { return instance.Get(); }

    std::vector<engine::Ref<engine::Object>> warningScreens;

    static void Describe(engine::Fields<WarningPopupManager>& fields);

    void ShowWarningByName(const std::string& sceenName);
    // A warning that offers a video: its window's button plays one of `sourceType` and, once it
    // has been watched to the end, calls `callback`. The popup is pushed even when it is open, so
    // that closing this offer returns to the warning below it.
    void ShowWarningByName(const std::string& sceenName, commerce::AdsManager::ShowAdSourceType sourceType,
                           std::function<void()> callback);
    // The converter of the window "NoCoinsPopupMenu", through which a coin shortfall is offered
    // for diamonds; null when the popup has none.
    meta::CoinConverter* CoinConverter() const { return coinConverter.Get(); }
    // For the windows' close buttons.
    void CloseWindow();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowOnly(const std::string& windowName);

    engine::Ref<MenuSystem> menuSystem;
    engine::Ref<PopUpMenu> warningScreenParent;
    engine::Ref<meta::CoinConverter> coinConverter;
    engine::Ref<commerce::WarningWatchVideo> watchVideoController;
};

}  // namespace shell

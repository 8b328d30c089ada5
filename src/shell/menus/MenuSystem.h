#pragma once
// The menu stack: every screen and popup of the main menu scene, shown and closed by name.

#include <map>
#include <string>
#include <vector>

#include "MenuScreen.h"
#include "engine/core/Event.h"

namespace shell {

// Lives on the menu canvas. At the start of the scene it registers every screen below it by the
// name of its object and switches them all off, then shows the base menu. Ordinary screens
// replace one another and are remembered on the screen history; popups open over the current
// screen and are remembered on the popup history. Every change fades in real time and holds a
// lock until it completes: a show or go-back asked for meanwhile is dropped, never queued. The
// stack also answers the device's back key.
class MenuSystem : public engine::Component {
public:
    using Callback = MenuScreen::Callback;
    using MenuShowComplete = engine::Event<MenuScreen*>;
    using BaseMenuChanged = engine::Event<MenuScreen*>;

    // The screen now on top, each time a change completes.
    static inline MenuShowComplete OnMenuChange;
    // The new base menu.
    static inline BaseMenuChanged OnBaseMenuChange;

    static constexpr float kDefaultFade = 0.5f;
    static constexpr const char* kBaseMenuName = "MapsMenu";
    static constexpr const char* kLevelMenuName = "MainMenu(LevelMenu)";
    static constexpr const char* kPauseMenuName = "PauseMenu";
    static constexpr const char* kRestartMenuName = "RestartMenu";
    static constexpr const char* kLoadingScreenName = "LoadingScreenPopup";
    static constexpr const char* kQuitWarningName = "QuitPopupMenu";

    static void Describe(engine::Fields<MenuSystem>& fields);

    bool MenuChangeLock() const { return menuChangeLock; }
    bool IsInitialized() const { return isInitialized; }

    MenuScreen* GetScreen(const std::string& name) const;
    void ShowScreen(const std::string& screenName, float fade, Callback showCallBack);
    void ShowScreen(MenuScreen* screen, float fade, Callback showCallBack);
    void ShowScreen(MenuScreen* screen) { ShowScreen(screen, kDefaultFade, nullptr); }
    void ShowScreenImmediately(MenuScreen* screen) { ShowScreen(screen, 0, nullptr); }
    // For buttons wired in scene files: the named screen with the usual fade.
    void ShowScreenByName(const std::string& screenName) { ShowScreen(screenName, kDefaultFade, nullptr); }
    void ChangeBaseMenuAndShow(const std::string& menuName, bool baseMenuNoHide, Callback showCallBack);
    void HideBaseMenu();
    void ShowBaseMenu();
    void GoBack(float fade, Callback callbackOnGoBack);
    void GoBack(float fade) { GoBack(fade, nullptr); }
    void GoBack() { GoBack(kDefaultFade, nullptr); }
    void CloseAllScreens(float fade, Callback callback);
    void CloseAllPopups(float fade, const Callback& callback);
    // The top popup, else the top screen, else none; withPop removes it from its history.
    MenuScreen* CurrentScreen(bool withPop);
    // The top of the screen history, or none.
    MenuScreen* CurrentMenuScreen(bool withPop);
    // Loads another scene in place of this one, after a short pause.
    void LoadNewScene(std::string newScene);
    void LogScreenCounts();

protected:
    void Start() override;
    void Update() override;

private:
    using History = std::vector<engine::Ref<MenuScreen>>;

    void RegisterScreens();
    void ShowLevelMenuAfterALevel();
    // Takes the lock and gives back the completion of the change now starting.
    Callback BeginChange(Callback then);
    void ShowMenuCallBack();
    void OnFadeCancelled(MenuScreen* screen);
    static MenuScreen* Top(History& history, bool withPop);
    static bool IsPopup(const MenuScreen& screen);
    void SetScreenOrder(MenuScreen* screen);
    engine::Object* FindCurrentAndParentScreen(engine::Object& screen, engine::Object*& parent) const;
    void HandleBackButton();
    bool BackKeyIgnored();
    void AnswerBackKey();
    engine::Routine LoadSceneRoutine(std::string scene);

    bool menuChangeLock = false;
    bool escapeLock = false;
    bool isInitialized = false;
    std::map<std::string, engine::Ref<MenuScreen>> screens;
    History screenHistory;
    History popupHistory;
    engine::Ref<MenuScreen> baseMenu;
    bool isBaseMenuNoHide = false;
    int lastSiblingIndex = 0;
    // The screen whose running fade carries the completion of the change in progress.
    engine::Ref<MenuScreen> changeCarrier;
};

}  // namespace shell

/*
 * Keeps two histories, one of screens and one of popups, and runs each show or go-back as a locked
 * change. BeginChange takes the lock and wraps the caller's callback into a completion, which
 * travels with the fades of the outgoing and incoming screens and finally unlocks, raises
 * OnMenuChange and runs the callback. Because a cancelled fade loses its completion, changeCarrier
 * names the screen now holding it, and OnFadeCancelled unlocks in its place. Start must register
 * the screens before one can be shown by name. Update turns the back key into an action that
 * depends on the game state.
 */
#include "MenuSystem.h"

#include "PopUpMenu.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/runtime/CommonVariables.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Input.h"
#include "level/GamePlayController.h"
#include "level/GameStateManager.h"
#include "shell/warnings/WarningPopupManager.h"
#include "tutorial/GameTutorialManager.h"
#include "tutorial/menu/FocusMaskManager.h"

namespace shell {

ENGINE_TYPE(MenuSystem);

namespace {

using Quorvex::Analytics::AnalyticsBroadcaster;

constexpr float kAnalyticsValue = 1;
constexpr float kSceneLoadDelay = 1.5f;
// Screens register and switch off before anything else starts, so that nothing shows a screen
// that the stack does not know yet.
constexpr int kStartsFirst = -100;

// No screen gives an empty name, so callers can compare names without a null check.
std::string NameOf(const MenuScreen* screen) {
    return screen ? screen->GetObject().Name() : std::string();
}

}  // namespace

void MenuSystem::Describe(engine::Fields<MenuSystem>& fields) {
    fields.ExecutionOrder(kStartsFirst);
    fields.Call("ShowScreen", &MenuSystem::ShowScreenByName);
    fields.Call("GoBack", static_cast<void (MenuSystem::*)()>(&MenuSystem::GoBack));
    fields.Call("ShowBaseMenu", &MenuSystem::ShowBaseMenu);
    fields.Call("HideBaseMenu", &MenuSystem::HideBaseMenu);
    fields.Call("LoadNewScene", &MenuSystem::LoadNewScene);
    fields.Call("LogScreenCounts", &MenuSystem::LogScreenCounts);
}

void MenuSystem::Start() {
    RegisterScreens();
    // With a fade of 0 the whole change finishes inside this call, and the lock is released before
    // the callback runs. That lets the callback open the level menu straight away.
    ChangeBaseMenuAndShow(kBaseMenuName, true, [this] { ShowLevelMenuAfterALevel(); });
    isInitialized = true;
}

void MenuSystem::RegisterScreens() {
    for (MenuScreen* screen : GetObject().FindAllInChildren<MenuScreen>()) {
        // Object names must be unique: a second screen of the same name takes over the entry, and
        // the first can no longer be found by name.
        screens[screen->GetObject().Name()] = screen;
        screen->FadeCancelled.Add(this, &MenuSystem::OnFadeCancelled);
    }
    for (auto& [name, screen] : screens) screen->GetObject().SetActive(false);
}

void MenuSystem::ShowLevelMenuAfterALevel() {
    const auto* variables = data::CommonVariables::Instance.Get();
    if (!variables) return;
    // A streak above 0 means a level has been played: after one win the level menu opens over the
    // base menu, while with both counts at 0 the base menu stays alone.
    if (variables->ConsecutiveWinCount > 0 || variables->ConsecutiveFailCount > 0)
        ShowScreen(GetScreen(kLevelMenuName), 0, nullptr);
}

MenuScreen* MenuSystem::GetScreen(const std::string& name) const {
    auto found = screens.find(name);
    // A screen that was registered but has since been destroyed counts as not found too.
    if (found == screens.end() || !found->second) {
        engine::Log::Error("MenuSystem - Menu name is not found! (" + name + ")");
        return nullptr;
    }
    return found->second.Get();
}

void MenuSystem::ShowScreen(const std::string& screenName, float fade, Callback showCallBack) {
    ShowScreen(GetScreen(screenName), fade, std::move(showCallBack));
}

MenuSystem::Callback MenuSystem::BeginChange(Callback then) {
    menuChangeLock = true;
    // The lock is released before the caller's callback, so that callback may start another
    // change.
    return [this, then = std::move(then)] {
        ShowMenuCallBack();
        if (then) then();
    };
}

void MenuSystem::ShowScreen(MenuScreen* screen, float fade, Callback showCallBack) {
    // A request dropped here never has its callback run, so callers must not rely on it.
    if (menuChangeLock) return;
    if (!screen) {
        engine::Log::Warning("MenuSystem - Attempting to show null Menu Screen");
        return;
    }
    Callback completion = BeginChange(std::move(showCallBack));
    MenuScreen* previous = nullptr;
    if (IsPopup(*screen)) {
        popupHistory.push_back(screen);
        AnalyticsBroadcaster::LogCustomEvent("Show_PopUp", NameOf(screen), kAnalyticsValue);
    } else {
        // Returning to the base menu forgets the path that led away from it. The history is then
        // empty, so no previous screen is found below and the base menu becomes the only entry.
        if (screen == baseMenu.Get()) CloseAllScreens(0, nullptr);
        // Read before the push, or the new screen would be taken for its own predecessor.
        previous = CurrentMenuScreen(false);
        screenHistory.push_back(screen);
        CloseAllPopups(0, nullptr);
        AnalyticsBroadcaster::LogCustomEvent("Show_Screen", NameOf(screen), kAnalyticsValue);
    }
    SetScreenOrder(screen);
    // Nothing fades out when there is no previous screen, which includes every popup, when the
    // same screen is shown again, or when the base menu is set to stay visible underneath.
    // Otherwise the fades run one after the other: at 0.5 each, replacing a screen holds the lock
    // for about one second.
    const bool keepsPrevious = !previous || previous == screen || (previous == baseMenu.Get() && isBaseMenuNoHide);
    if (keepsPrevious) {
        // Set before Show, because with a fade of 0 the completion runs inside Show and clears it
        // again.
        changeCarrier = screen;
        screen->Show(fade, TransitionDirection::Forward, std::move(completion));
        return;
    }
    changeCarrier = previous;
    engine::Ref<MenuScreen> next = screen;
    previous->Hide(fade, TransitionDirection::Forward, [this, next, fade, completion = std::move(completion)] {
        // The next screen may have been destroyed during the fade-out; completing here still
        // releases the lock.
        if (!next) {
            completion();
            return;
        }
        changeCarrier = next;
        next->Show(fade, TransitionDirection::Forward, completion);
    });
}

void MenuSystem::ShowMenuCallBack() {
    // Unlocked before the event is raised, so a listener can ask for another change.
    menuChangeLock = false;
    changeCarrier.Reset();
    if (!OnMenuChange.HasListeners()) return;
    MenuScreen* top = CurrentScreen(false);
    OnMenuChange.Raise(top ? top : baseMenu.Get());
}

void MenuSystem::OnFadeCancelled(MenuScreen* screen) {
    // Only the screen carrying the completion matters; a cut fade on another one leaves the change
    // running.
    if (!menuChangeLock || changeCarrier.Get() != screen) return;
    // The change's completion went with the fade: without this the stack would stay locked.
    menuChangeLock = false;
    changeCarrier.Reset();
}

void MenuSystem::ChangeBaseMenuAndShow(const std::string& menuName, bool baseMenuNoHide, Callback showCallBack) {
    MenuScreen* screen = GetScreen(menuName);
    // Asking for the present base menu does nothing, and the callback does not run.
    if (screen && screen == baseMenu.Get()) return;
    if (baseMenu) baseMenu->Hide(0, TransitionDirection::Back, nullptr);
    isBaseMenuNoHide = baseMenuNoHide;
    // Must be set before ShowScreen, which compares against it to clear the history and choose the
    // drawing order.
    baseMenu = screen;
    ShowScreen(baseMenu.Get(), 0, std::move(showCallBack));
    if (OnBaseMenuChange.HasListeners()) OnBaseMenuChange.Raise(baseMenu.Get());
}

void MenuSystem::HideBaseMenu() {
    // Neither the histories nor the lock change, so a base menu on the history still counts as a
    // current screen.
    if (baseMenu) baseMenu->Hide(0, TransitionDirection::Back, nullptr);
}

void MenuSystem::ShowBaseMenu() {
    if (baseMenu) ShowScreen(baseMenu.Get(), 0, nullptr);
}

void MenuSystem::GoBack(float fade, Callback callbackOnGoBack) {
    if ((screenHistory.empty() && popupHistory.empty()) || menuChangeLock) return;
    Callback completion = BeginChange(std::move(callbackOnGoBack));
    MenuScreen* closing = CurrentScreen(true);
    // The entry has already left its history. A base menu that must stay visible is not hidden,
    // and the change completes at once.
    if (!closing || (closing == baseMenu.Get() && isBaseMenuNoHide)) {
        completion();
        return;
    }
    changeCarrier = closing;
    closing->Hide(fade, TransitionDirection::Back, [this, fade, completion = std::move(completion)] {
        MenuScreen* top = CurrentScreen(false);
        if (!top) top = baseMenu.Get();
        if (!top) {
            completion();
            return;
        }
        changeCarrier = top;
        // The screen under a popup was never hidden, yet it gets Show again here, so its OnShow
        // must tolerate repeated calls.
        top->Show(fade, TransitionDirection::Back, completion);
    });
}

void MenuSystem::CloseAllScreens(float fade, Callback callback) {
    MenuScreen* top = CurrentMenuScreen(true);
    // With no screen open the callback is not run.
    if (!top) return;
    // Only the top needs hiding, since the screens below it were hidden when they were replaced,
    // except a base menu kept visible.
    top->Hide(fade, TransitionDirection::Back, std::move(callback));
    screenHistory.clear();
}

// The callback runs once for each popup closed: three times for three popups, not at all for none.
void MenuSystem::CloseAllPopups(float fade, const Callback& callback) {
    while (MenuScreen* popup = Top(popupHistory, true)) popup->Hide(fade, TransitionDirection::Back, callback);
}

MenuScreen* MenuSystem::Top(History& history, bool withPop) {
    // Screens destroyed meanwhile drop out of the history.
    while (!history.empty() && !history.back()) history.pop_back();
    if (history.empty()) return nullptr;
    MenuScreen* top = history.back().Get();
    if (withPop) history.pop_back();
    return top;
}

MenuScreen* MenuSystem::CurrentScreen(bool withPop) {
    if (MenuScreen* popup = Top(popupHistory, withPop)) return popup;
    return Top(screenHistory, withPop);
}

MenuScreen* MenuSystem::CurrentMenuScreen(bool withPop) {
    return Top(screenHistory, withPop);
}

bool MenuSystem::IsPopup(const MenuScreen& screen) {
    // The cast also accepts subclasses of PopUpMenu.
    return dynamic_cast<const PopUpMenu*>(&screen) != nullptr;
}

// Climbs from the screen to the direct child of the menu stack's object that contains it, because
// sibling order counts only among those children. A screen nested in a group yields the group; one
// outside the stack yields null.
engine::Object* MenuSystem::FindCurrentAndParentScreen(engine::Object& screen, engine::Object*& parent) const {
    for (engine::Object* at = &screen; at->Parent(); at = at->Parent()) {
        if (at->Parent()->Get<MenuSystem>()) {
            parent = at->Parent();
            return at;
        }
    }
    parent = nullptr;
    return nullptr;
}

// Raises popups above what is already open. With 10 children the base menu sets the index to 5, so
// the first popup moves to 6 and the next to 7. An ordinary screen keeps its place and only
// records it for later popups.
void MenuSystem::SetScreenOrder(MenuScreen* screen) {
    if (!screen) return;
    engine::Object* parent = nullptr;
    engine::Object* ancestor = FindCurrentAndParentScreen(screen->GetObject(), parent);
    if (!ancestor) return;
    if (IsPopup(*screen)) {
        if (lastSiblingIndex > 0) ancestor->SetSiblingIndex(lastSiblingIndex + 1);
        lastSiblingIndex = ancestor->SiblingIndex();
    } else if (screen == baseMenu.Get()) {
        lastSiblingIndex = static_cast<int>(parent->ChildCount()) / 2;
    } else {
        lastSiblingIndex = ancestor->SiblingIndex();
    }
}

void MenuSystem::Update() {
    if (!CurrentScreen(false)) return;
    HandleBackButton();
}

bool MenuSystem::BackKeyIgnored() {
    if (!engine::Input::BackPressed() || escapeLock || menuChangeLock) return true;
    // A guided step of the level must not be skipped by pausing or leaving.
    const level::GamePlayController* level = level::GamePlayController::Instance.Get();
    if (level && level->TutorialManager() && level->TutorialManager()->isTutorialActive) return true;
    // Nor may a newcomer leave a screen whose buttons are still being shown.
    if (tutorial::FocusMaskManager::Continues(NameOf(CurrentScreen(false)))) return true;
    // A screen that answers the key itself would otherwise hear it twice: closed and paused at once.
    if (const MenuScreen* current = CurrentScreen(false); current && current->AnswersBackKey()) return true;
    // The level starts once its loading screen has covered the menu: closing it would leave the
    // level running without its screens.
    return NameOf(CurrentScreen(false)) == kLoadingScreenName;
}

void MenuSystem::HandleBackButton() {
    if (BackKeyIgnored()) return;
    // Blocks a second answer if something called from AnswerBackKey leads back here.
    escapeLock = true;
    AnswerBackKey();
    escapeLock = false;
}

void MenuSystem::AnswerBackKey() {
    using level::GameState;
    const auto* states = level::GameStateManager::Instance();
    // Without a state holder the key behaves as in the main menu.
    const GameState state = states ? states->currentGameState : GameState::InMainMenu;
    const std::string current = NameOf(CurrentScreen(false));
    level::GamePlayController* level = level::GamePlayController::Instance.Get();
    switch (state) {
        case GameState::InMainMenu:
            if (CurrentScreen(false) == baseMenu.Get()) {
                if (auto* warnings = WarningPopupManager::Instance()) warnings->ShowWarningByName(kQuitWarningName);
                return;
            }
            break;
        case GameState::InGame:
            ShowScreen(GetScreen(kPauseMenuName), kDefaultFade, nullptr);
            if (level) level->PauseTheGame();
            return;
        case GameState::Paused:
            // Only closing the pause menu itself resumes play; a popup over it just closes and the
            // game stays paused.
            if (current == kPauseMenuName && level) level->ResumeTheGame();
            break;
        case GameState::LevelPopUpMenu:
            if (!level) return;
            level->levelUpInGame = false;
            level->EndOfTheGame();
            return;
        case GameState::GameIsFinished:
            // From these two screens the way back leads through the level controller; other
            // screens simply close.
            if (current == kRestartMenuName || current == kLevelMenuName) {
                if (level) level->GoToMainMenuWithLevelScreen();
                return;
            }
            break;
    }
    GoBack(kDefaultFade, nullptr);
}

void MenuSystem::LoadNewScene(std::string newScene) {
    StartRoutine(LoadSceneRoutine(std::move(newScene)));
}

// The name is taken by value so that the routine owns it during the wait; a reference could
// outlive the caller's string.
engine::Routine MenuSystem::LoadSceneRoutine(std::string scene) {
    co_await engine::Seconds(kSceneLoadDelay);
    engine::Scenes::Load(std::move(scene));
}

void MenuSystem::LogScreenCounts() {
    engine::Log::Info("Screen Count: " + std::to_string(screenHistory.size()));
    // Unlike Top, this leaves destroyed screens in place, so the counts may include them and the
    // last entry needs its own check.
    if (!screenHistory.empty() && screenHistory.back())
        engine::Log::Info("Screen Current: " + NameOf(screenHistory.back().Get()));
    engine::Log::Info("Popup Screen Count: " + std::to_string(popupHistory.size()));
    if (!popupHistory.empty() && popupHistory.back())
        engine::Log::Info("Popup Screen Current: " + NameOf(popupHistory.back().Get()));
}

}  // namespace shell

/*
 * Leads the player through the buttons of each menu, one at a time, with a cover that has a hole
 * over the next button and the tutor beside it. Awake sorts the buttons by menu. A menu change
 * then runs through ShowFocusForMenu and a delayed routine to ShowFocus and FocusChange, which
 * place the hole and the hand. A press comes back through SetTheButtonIndex, which saves the place
 * and either asks for the next focus or completes the menu. What ties these together is the saved
 * index: the position, in that menu's list, of the button due next.
 */
#include "FocusMaskManager.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "FocusedButton.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/remote/GeneralConfig.h"
#include "data/remote/RemoteConfigContainer.h"
#include "data/save/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "shell/developer/Cheater.h"
#include "shell/menus/MenuSystem.h"
#include "shell/menus/PopUpMenu.h"
#include "tutorial/tutor/Tutor.h"

namespace tutorial {

ENGINE_TYPE(FocusMaskManager);

namespace {

using data::SaveManager;
using Quorvex::Analytics::AnalyticsBroadcaster;

constexpr float kAnalyticsValue = 1;
constexpr const char* kItemFormat = "{}_{:02}";

}  // namespace

void FocusMaskManager::Describe(engine::Fields<FocusMaskManager>& fields) {
    fields("focusMaskObject", &FocusMaskManager::focusMaskObject)(
        "spriteMaskObject", &FocusMaskManager::spriteMaskObject)("startRaycastBlocker",
                                                                 &FocusMaskManager::startRaycastBlocker);
    fields.Call("ShowFocusForString", &FocusMaskManager::ShowFocusForString);
    // SetTheButtonIndex passes this same name to CallLater.
    fields.Call("ShowFocus", &FocusMaskManager::ShowFocus);
}

bool FocusMaskManager::CanShow() {
    if (shell::Cheater::IsActive && shell::Cheater::Instance &&
        !shell::Cheater::Instance->CheaterOptions.EnableTutorial)
        return false;
    // A missing config counts as switched off.
    const auto general = data::RemoteConfigContainer::GetConfig<data::GeneralConfig>(kGeneralSection);
    return general && general->Enabled && general->MenuTutorialEnabled && !SaveManager::GetTutorialDone();
}

bool FocusMaskManager::IsTutorialContinues(const std::string& menu) const {
    if (!CanShow()) return false;
    const auto* buttons = ButtonsOf(menu);
    // With three buttons, saved places 0 to 2 continue, while 3 or more means the menu is
    // finished.
    return buttons && SavedIndex(menu) < static_cast<int>(buttons->size());
}

bool FocusMaskManager::Continues(const std::string& menu) {
    const FocusMaskManager* manager = Instance.Get();
    return manager && manager->IsTutorialContinues(menu);
}

bool FocusMaskManager::Awaits(const std::string& menu, const engine::Object& button) {
    const FocusMaskManager* manager = Instance.Get();
    if (!manager || !manager->IsTutorialContinues(menu)) return false;
    // IsTutorialContinues has just shown that the list exists and the index lies inside it. The
    // reference may still have lost its button, hence the null test.
    const FocusedButton* next = (*manager->ButtonsOf(menu))[static_cast<size_t>(SavedIndex(menu))].Get();
    return next && &next->GetObject() == &button;
}

const std::vector<engine::Ref<FocusedButton>>* FocusMaskManager::ButtonsOf(const std::string& menu) const {
    auto found = tutorialDictionary.find(menu);
    return found == tutorialDictionary.end() ? nullptr : &found->second;
}

// A damaged negative place starts the menu over rather than pointing before its first button.
int FocusMaskManager::SavedIndex(const std::string& menu) {
    return std::max(0, SaveManager::GetTutorialButtonIndex(menu));
}

// Waking: the buttons of each menu in their order, and their listeners where the menu's tutorial
// is still to run.

void FocusMaskManager::Awake() {
    Instance = this;
    if (engine::Object* panel = GetObject().Find(kTutorPath)) tutor = panel->Get<Tutor>();
    // Input is blocked before anything is decided, so every way on from here must lower the
    // blocker: the early return below or the first ShowFocus.
    if (startRaycastBlocker) startRaycastBlocker->SetActive(true);
    if (tutor) tutor->ActivateTheTutorial(false);
    if (!SaveManager::GetTutorialDone()) CollectButtons();
    if (SaveManager::GetTutorialDone() || !CanShow()) {
        if (startRaycastBlocker) startRaycastBlocker->SetActive(false);
        return;
    }
    if (tutor) tutor->ActivateTheTutorial(true);
    shell::MenuSystem::OnMenuChange.Add(this, &FocusMaskManager::ShowFocusForMenu);
    // Tells OnDestroy that there is a listener to remove, since the early return above never adds
    // one.
    subscribedToMenus = true;
    for (const auto& [key, buttons] : tutorialDictionary) {
        // Numbering comes first, because the next call compares OrderNumber with the saved index.
        // Both change only what the map's entries hold, not its keys, so this loop stays valid.
        RearrangeOrderNumbersOfLists(key);
        AddMethodsToTheRevelantButtons(key);
    }
    // The first focus lets go of the blocker.
}

void FocusMaskManager::CollectButtons() {
    for (FocusedButton* button : GetObject().FindAllInChildren<FocusedButton>(true))
        tutorialDictionary[button->GetMenuName()].emplace_back(button);
}

void FocusMaskManager::RearrangeOrderNumbersOfLists(const std::string& key) {
    auto found = tutorialDictionary.find(key);
    if (found == tutorialDictionary.end()) return;
    auto& buttons = found->second;
    // Lost references go first, since the sort and the numbering follow each one.
    std::erase_if(buttons, [](const engine::Ref<FocusedButton>& button) { return !button; });
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const auto& a, const auto& b) { return a->OrderNumber < b->OrderNumber; });
    // Makes each number equal the list position that the saved index refers to. Numbers 10, 20, 20
    // become 0, 1, 2, and the stable sort keeps the two equal ones in the order they were
    // collected.
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->OrderNumber = static_cast<int>(i);
}

void FocusMaskManager::AddMethodsToTheRevelantButtons(const std::string& key) {
    const auto* buttons = ButtonsOf(key);
    if (!buttons) return;
    const int saved = SavedIndex(key);
    for (const auto& button : *buttons) {
        // Buttons before the saved place are already done: with 2 saved, 0 and 1 get no listener.
        if (!button || button->OrderNumber < saved) continue;
        button->SetIsActivated(true);
        button->AddTutorialFunctionToFocusedButton();
    }
}

void FocusMaskManager::OnEnable() {
    if (focusMaskObject) focusMaskObject->SetActive(false);
    if (CanShow()) shell::MenuSystem::OnMenuChange.Add(this, &FocusMaskManager::RaycastCheckForDailyBonus);
}

void FocusMaskManager::OnDisable() {
    // CanShow may answer differently by now than in OnEnable, so it is not asked again.
    shell::MenuSystem::OnMenuChange.Remove(this, &FocusMaskManager::RaycastCheckForDailyBonus);
}

void FocusMaskManager::OnDestroy() {
    if (subscribedToMenus) shell::MenuSystem::OnMenuChange.Remove(this, &FocusMaskManager::ShowFocusForMenu);
    // Leaving the game in the middle of a menu's tutorial.
    if (engine::Engine::QuitRequested() && !menuName.empty() && IsTutorialContinues(menuName))
        AnalyticsBroadcaster::LogCustomEvent("Tutorial_Canceled",
                                             fmt::format(kItemFormat, menuName, SavedIndex(menuName)), kAnalyticsValue);
    // Another manager may have taken the place meanwhile, and its reference must stay.
    if (Instance.Get() == this) Instance.Reset();
}

// Focusing the next button of the menu on display.

// A popup closed over a tab whose lesson runs must bring back that lesson's pointer: the screen's
// own next button sits in another tab, out of sight, and would leave the lesson running unseen.
void FocusMaskManager::ShowFocusForMenu(shell::MenuScreen* screen) {
    if (!screen) {
        ShowFocusForString({});
        return;
    }
    const std::string& name = screen->GetObject().Name();
    // A tab's lesson goes before the screen's own name; without an entry, that name is the key to
    // the buttons.
    auto tab = tabLessons.find(name);
    ShowFocusForString(tab == tabLessons.end() ? name : tab->second);
}

void FocusMaskManager::ShowFocusForTab(const shell::MenuScreen& screen, std::string lesson) {
    const std::string& name = screen.GetObject().Name();
    // A lesson named like its screen is the default and needs no entry. Erasing also clears the
    // one an earlier tab left.
    if (lesson == name)
        tabLessons.erase(name);
    else
        tabLessons[name] = lesson;
    ShowFocusForString(std::move(lesson));
}

void FocusMaskManager::ShowFocusForString(std::string customName) {
    // Drops a focus still waiting, so of several requests within kFocusDelay only the last is
    // shown.
    StopRoutine(focusRoutine);
    focusRoutine = StartRoutine(FocusRoutine(std::move(customName)));
}

// Takes the name by value, so the coroutine keeps its own copy across the wait. menuName changes
// only afterwards; until then a press still counts for the previous menu.
engine::Routine FocusMaskManager::FocusRoutine(std::string focusName) {
    co_await engine::Seconds(kFocusDelay);
    menuName = std::move(focusName);
    ShowFocus();
}

void FocusMaskManager::ShowFocus() {
    // Hiding the mask raises the blocker; it is lowered again before this method returns, whether
    // or not a button gets the focus.
    SpriteMaskAndMainFocusActivation(false);
    const int index = SavedIndex(menuName);
    if (IsTutorialContinues(menuName)) {
        // A button that is gone or hidden gets no focus, but its place stays saved for the next
        // time the menu shows.
        const auto& button = (*ButtonsOf(menuName))[static_cast<size_t>(index)];
        if (button && button->GetObject().ActiveInHierarchy()) FocusChange(menuName, index);
    }
    if (startRaycastBlocker) startRaycastBlocker->SetActive(false);
}

void FocusMaskManager::FocusChange(const std::string& menu, int localButtonIndex) {
    const auto* buttons = ButtonsOf(menu);
    if (!buttons || localButtonIndex < 0 || localButtonIndex >= static_cast<int>(buttons->size())) return;
    FocusedButton* button = (*buttons)[static_cast<size_t>(localButtonIndex)].Get();
    if (!button) return;
    engine::Object& target = button->GetObject();
    const Quorvex::Analytics::TextParams texts{{"Button_Name", target.Name()}};
    // Sent at each focus, so coming back to a menu sends it again. Place 2 of a menu named Shop is
    // logged as Shop_02.
    AnalyticsBroadcaster::LogCustomEvent("Tutorial_Activated", fmt::format(kItemFormat, menu, localButtonIndex),
                                         kAnalyticsValue, nullptr, &texts);
    SpriteMaskAndMainFocusActivation(true);
    if (target.ActiveInHierarchy()) {
        if (tutor) {
            tutor->ActivateTutorPointer(true, false);
            tutor->ActivateTutorPerson(true);
            tutor->SetText(engine::Localization::Translate(button->GetMenuTutorialLocalizedString()));
            tutor->SetTutorPositionAccordingToPointer(&target);
            tutor->ChangeTutorPointerPosition(PointedSpot(target));
        }
        if (focusMaskObject) focusMaskObject->SetActive(true);
    }
    if (spriteMaskObject) {
        // The hole takes the button's size as well as its place.
        const auto corners = target.WorldCorners();
        // Corners 0 and 3 span the width, 0 and 1 the height, and the middle between 0 and 2 is
        // the centre. Corners (0,0), (0,2), (4,2), (4,0) give a hole 4 wide and 2 high at (2,1).
        spriteMaskObject->SetSize({glm::distance(corners[0], corners[3]), glm::distance(corners[0], corners[1])});
        spriteMaskObject->SetWorldPosition((corners[0] + corners[2]) * 0.5f);
    }
}

// The hand touches the button towards its lower right corner, so that it covers little of the
// button's label.
glm::vec2 FocusMaskManager::PointedSpot(const engine::Object& button) {
    const auto corners = button.WorldCorners();
    const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
    // The offsets are shares of the button's own width and height, so the spot scales with it. On
    // a button 4 wide and 2 high centred at (2,1), shares of 0.25 each would give (3,0.5).
    return centre + (corners[3] - corners[0]) * kPointedAcross + (corners[0] - corners[1]) * kPointedDown;
}

// The blocker is the reverse of the mask: hiding the focus stops input. Whoever passes false must
// see that the blocker is lowered later. The cover, focusMaskObject, is not switched here.
void FocusMaskManager::SpriteMaskAndMainFocusActivation(bool setTo) {
    if (spriteMaskObject) spriteMaskObject->SetActive(setTo);
    if (tutor) tutor->ActivateTheTutorial(setTo);
    if (startRaycastBlocker) startRaycastBlocker->SetActive(!setTo);
}

// A press on the focused button.

void FocusMaskManager::SetTheButtonIndex(const std::string& menu, int indexToSet) {
    // A press on a button of another menu than the focused one changes nothing.
    if (menu != menuName) return;
    SpriteMaskAndMainFocusActivation(false);
    // Must be saved before the test below, which reads the index back. With three buttons, 2 leads
    // on to the last one and 3 completes the menu.
    SaveManager::SetTutorialButtonIndex(menu, indexToSet);
    // A delayed call of its own: a tab switched by this very press may have asked for its focus.
    if (IsTutorialContinues(menu)) {
        // The blocker stays up during this delay, so nothing can be pressed between two focuses.
        CallLater("ShowFocus", kFocusDelay);
        return;
    }
    CompleteMenu(menu);
}

void FocusMaskManager::CompleteMenu(const std::string& completedMenu) {
    AnalyticsBroadcaster::LogCustomEvent("Tutorial_Completed", completedMenu, kAnalyticsValue);
    if (completedMenu == kLevelMenuName)
        AnalyticsBroadcaster::SetUserProperties("Is_Tutorial_Completed", std::string_view("true"), nullptr, nullptr);
    SaveManager::SetTutorialButtonIndex(completedMenu, kCompletedIndex);
    // No ShowFocus is asked for after the last button, so the blocker raised by the press is
    // lowered here.
    if (startRaycastBlocker) startRaycastBlocker->SetActive(false);
}

// A popup opened over the focused button must not sit under the dark cover.

void FocusMaskManager::RaycastCheckForDailyBonus(shell::MenuScreen*) {
    StartRoutine(PopupCheckRoutine());
}

engine::Routine FocusMaskManager::PopupCheckRoutine() {
    if (!spriteMaskObject) co_return;
    // Read before the wait, so the test is made where the hole stood when the menu changed. The
    // wait gives a popup time to open.
    const glm::vec2 point = spriteMaskObject->WorldPosition();
    co_await engine::Seconds(kPopupCheckDelay);
    for (engine::Object* hit : engine::Input::HitAll(point)) {
        if (!hit->FindInParents<shell::PopUpMenu>()) continue;
        // Only the cover goes; the hole and the tutor are left as they are.
        if (focusMaskObject) focusMaskObject->SetActive(false);
        co_return;
    }
}

}  // namespace tutorial

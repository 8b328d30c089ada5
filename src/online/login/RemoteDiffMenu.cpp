/*
 * Shows the cloud and local summaries side by side and turns a pick plus a confirmation into one
 * event for the side chosen. OnClickLocal and OnClickRemote only store the pick as a listener of
 * OnConfirmSelected and open the confirm window; OnClickConfirm raises that event, which runs
 * Confirm. SetSummary has to be called for each showing, as it fills in the numbers and turns the
 * side buttons back on after Confirm turned them off.
 */
#include "RemoteDiffMenu.h"

#include <string>

#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/menus/MenuSystem.h"

namespace online {

ENGINE_TYPE(RemoteDiffMenu);

namespace {

void ShowNumber(const engine::Ref<engine::Text>& text, int value) {
    if (text) text->SetText(std::to_string(value));
}

shell::MenuSystem* Menus(engine::Object& object) {
    return object.FindInParents<shell::MenuSystem>();
}

}  // namespace

void RemoteDiffMenu::Describe(engine::Fields<RemoteDiffMenu>& fields) {
    fields("ConfirmButton", &RemoteDiffMenu::ConfirmButton)("ConfirmWindow", &RemoteDiffMenu::ConfirmWindow)(
        "LocalButton", &RemoteDiffMenu::LocalButton)("RemoteButton", &RemoteDiffMenu::RemoteButton)(
        "LocalExpLevel", &RemoteDiffMenu::LocalExpLevel)("LocalExpPoint", &RemoteDiffMenu::LocalExpPoint)(
        "LocalCoin", &RemoteDiffMenu::LocalCoin)("LocalDiamond", &RemoteDiffMenu::LocalDiamond)(
        "RemoteExpLevel", &RemoteDiffMenu::RemoteExpLevel)("RemoteExpPoint", &RemoteDiffMenu::RemoteExpPoint)(
        "RemoteCoin", &RemoteDiffMenu::RemoteCoin)("RemoteDiamond", &RemoteDiffMenu::RemoteDiamond);
    fields.Call("OnClickLocal", &RemoteDiffMenu::OnClickLocal);
    fields.Call("OnClickRemote", &RemoteDiffMenu::OnClickRemote);
    fields.Call("OnClickConfirm", &RemoteDiffMenu::OnClickConfirm);
}

void RemoteDiffMenu::Awake() {
    MenuScreen::Awake();
    if (LocalButton) LocalButton->onClick.AddListener(this, &RemoteDiffMenu::OnClickLocal);
    if (RemoteButton) RemoteButton->onClick.AddListener(this, &RemoteDiffMenu::OnClickRemote);
    if (ConfirmButton) ConfirmButton->onClick.AddListener(this, &RemoteDiffMenu::OnClickConfirm);
    CanvasGroup().alpha = 1;
    CanvasGroup().interactable = true;
    // The confirm window starts hidden and opens only with a pick.
    if (ConfirmWindow) ConfirmWindow->SetActive(false);
}

// A caller that adds listeners for each showing must call this first, or the earlier ones are
// raised too.
void RemoteDiffMenu::Reset() {
    OnLocalSelected.RemoveAll();
    OnRemoteSelected.RemoveAll();
}

// The order is fixed: level, points, coins, diamonds. {12, 340, 5000, 20} shows 12 as the cloud
// level and 20 as its diamonds. The local side is read from the save at this moment and does not
// follow later changes.
void RemoteDiffMenu::SetSummary(const std::array<int, 4>& summaryData) {
    ShowNumber(RemoteExpLevel, summaryData[0]);
    ShowNumber(RemoteExpPoint, summaryData[1]);
    ShowNumber(RemoteCoin, summaryData[2]);
    ShowNumber(RemoteDiamond, summaryData[3]);
    ShowNumber(LocalExpLevel, data::SaveManager::GetExperienceLevel());
    ShowNumber(LocalExpPoint, data::SaveManager::GetExperiencePoints());
    ShowNumber(LocalCoin, data::SaveManager::GetMoneyCount(data::MoneyType::Coin));
    ShowNumber(LocalDiamond, data::SaveManager::GetMoneyCount(data::MoneyType::Diamond));
    SetChoicesClickable(true);
}

void RemoteDiffMenu::SetChoicesClickable(bool clickable) {
    if (LocalButton) LocalButton->SetInteractable(clickable);
    if (RemoteButton) RemoteButton->SetInteractable(clickable);
}

// A second pick before confirming replaces the first.
void RemoteDiffMenu::OnClickLocal() {
    OnConfirmSelected.RemoveAll();
    // The listener refers to OnLocalSelected itself, so listeners added to it between the pick and
    // the confirmation are raised as well.
    OnConfirmSelected.Add([this] { Confirm(OnLocalSelected); }, LifeFlag());
    if (ConfirmWindow) ConfirmWindow->SetActive(true);
}

void RemoteDiffMenu::OnClickRemote() {
    OnConfirmSelected.RemoveAll();
    OnConfirmSelected.Add([this] { Confirm(OnRemoteSelected); }, LifeFlag());
    if (ConfirmWindow) ConfirmWindow->SetActive(true);
}

void RemoteDiffMenu::OnClickConfirm() {
    engine::Event<> pending;
    // The event is emptied before it is raised, so a second click on confirm raises nothing.
    std::swap(pending, OnConfirmSelected);
    pending.Raise();
}

// The choice leaves the screen: its listeners may load another scene.
void RemoteDiffMenu::Confirm(engine::Event<>& choice) {
    SetChoicesClickable(false);
    if (ConfirmWindow) ConfirmWindow->SetActive(false);
    if (auto* menus = Menus(GetObject())) menus->GoBack();
    choice.Raise();
}

}  // namespace online

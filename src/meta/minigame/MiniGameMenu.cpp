/*
 * Runs a lobby where a game is paid for with coins, tickets or a rewarded video, and where banked
 * sugar is exchanged for prizes. The three payment paths meet in TakeEntry, which lets one entry
 * through per showing, and then in ShowLoadingAndEnter, which shows the loading popup and opens
 * the game canvas after a delay. Balances live in SaveManager, and Refresh derives the texts and
 * button states from them. OnLoadNotifier ties the parts together: a ticket payment raises it, and
 * both the lobby and the ticket badge redraw from the new balance.
 */
#include "MiniGameMenu.h"

#include <fmt/format.h>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/common/CommonDataManager.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "meta/rewards/CoinConverter.h"
#include "shell/effects/Fades.h"
#include "shell/menus/MenuScreen.h"
#include "shell/menus/MenuSystem.h"
#include "shell/sound/SoundManagerWwise.h"
#include "shell/warnings/WarningPopupManager.h"

namespace meta {

ENGINE_TYPE(MiniGamePrize);
ENGINE_TYPE(MiniGameMenu);
ENGINE_TYPE(MiniGameStartButton);
ENGINE_TYPE(MiniGameNotCounter);

namespace {

using commerce::AdsManager;
using data::MoneyType;
using data::SaveManager;
using Quorvex::Analytics::AnalyticsBroadcaster;

constexpr const char* kBadgeName = "NotificationParentObject";

// Searches only below the first child, so a text under a later child is not found. Gives null for
// an object without children, which callers must check.
engine::Text* FirstChildText(const engine::Object& object) {
    if (object.ChildCount() == 0) return nullptr;
    return object.Child(0).FindInChildren<engine::Text>(true);
}

}  // namespace

void MiniGameMenu::Describe(engine::Fields<MiniGameMenu>& fields) {
    fields("totalSugarCount", &MiniGameMenu::totalSugarCount)("totalTicketCount", &MiniGameMenu::totalTicketCount)(
        "PrizeList", &MiniGameMenu::PrizeList)("MiniGame", &MiniGameMenu::MiniGame)(
        "startWithCoinButton", &MiniGameMenu::startWithCoinButton)("startWithTicketButton",
                                                                   &MiniGameMenu::startWithTicketButton)(
        "startWithVideoAdsButton", &MiniGameMenu::startWithVideoAdsButton)("coinCost", &MiniGameMenu::coinCost)(
        "ticketCost", &MiniGameMenu::ticketCost);
    fields.Call("StartWithCoins", &MiniGameMenu::StartWithCoins);
    fields.Call("StartWithTickets", &MiniGameMenu::StartWithTickets);
    fields.Call("StartWithVideoAds", &MiniGameMenu::StartWithVideoAds);
}

// Wires the lobby once. The started flag is set just before the first Refresh, so an OnEnable that
// comes earlier does not refresh a lobby that is still unwired.
void MiniGameMenu::Start() {
    ShowPrice(startWithCoinButton, coinCost);
    ShowPrice(startWithTicketButton, ticketCost);
    FindMiniGame();
    for (auto& prize : PrizeList) {
        if (!prize) continue;
        ButtonValueControl(*prize);
        // The listener keeps its own reference to the prize object instead of the loop variable,
        // and tests it on each click because the object may be gone by then.
        engine::Ref<engine::Object> target = prize;
        if (auto* button = prize->Get<engine::Button>())
            button->onClick.AddListener(
                [this, target] {
                    if (target) SetPrizeButton(*target);
                },
                LifeFlag());
    }
    if (startWithCoinButton) startWithCoinButton->onClick.AddListener(this, &MiniGameMenu::StartWithCoins);
    if (startWithTicketButton) startWithTicketButton->onClick.AddListener(this, &MiniGameMenu::StartWithTickets);
    if (startWithVideoAdsButton) startWithVideoAdsButton->onClick.AddListener(this, &MiniGameMenu::StartWithVideoAds);
    menuSystem = GetObject().FindInParents<shell::MenuSystem>();
    // StartWithTickets raises this after the tickets are deducted, so the ticket total and the
    // buttons follow the payment at once.
    OnLoadNotifier.Add([this] { Refresh(); }, LifeFlag());
    started = true;
    Refresh();
}

void MiniGameMenu::OnEnable() {
    // A new showing gives the lobby its one entry back. Nothing else here clears the flag, so a
    // lobby that stays enabled accepts no second entry.
    entryTaken = false;
    if (started) Refresh();
}

// Keeps a canvas that is already assigned. Otherwise it climbs from the parent upwards and stops
// at the first ancestor that finds the canvas by name, even if that canvas has no MenuScreen;
// MiniGame then stays null and EnterTheMiniGame opens nothing.
void MiniGameMenu::FindMiniGame() {
    if (MiniGame) return;
    for (engine::Object* ancestor = GetObject().Parent(); ancestor; ancestor = ancestor->Parent()) {
        engine::Object* canvas = ancestor->Find(kCanvasName);
        if (!canvas) continue;
        MiniGame = canvas->Get<shell::MenuScreen>();
        return;
    }
}

void MiniGameMenu::ShowPrice(const engine::Ref<engine::Button>& button, int price) {
    if (!button) return;
    if (auto* text = FirstChildText(button->GetObject())) text->SetText(std::to_string(price));
}

void MiniGameMenu::Refresh() {
    if (totalSugarCount) totalSugarCount->SetText(std::to_string(SaveManager::GetSugarCount()));
    if (totalTicketCount) totalTicketCount->SetText(std::to_string(SaveManager::GetMoneyCount(MoneyType::Ticket)));
    // Must come before the two cost checks below. Run after them, it would enable a button again
    // whose price the balance does not cover.
    SetAllButtonsInteractable(true);
    for (auto& prize : PrizeList)
        if (prize) ButtonValueControl(*prize);
    CheckTicketEnoughForButton();
    CheckCoinEnoughForButton();
}

// Takes the alpha from the button's own normal or disabled colour and applies it to the children
// too, so that label and icon fade along with the button.
void MiniGameMenu::SetButtonInteractable(engine::Button& button, bool interactable) {
    button.SetInteractable(interactable);
    const float alpha = interactable ? button.normalColor.a : button.disabledColor.a;
    shell::OpacitySetter::SetAlphaInChildren(button.GetObject(), alpha);
}

void MiniGameMenu::SetAllButtonsInteractable(bool interactable) {
    // Filled on first use with the coin and ticket buttons only, so the video button keeps its
    // state whatever is passed in.
    if (buttonArray.empty()) buttonArray = {startWithCoinButton, startWithTicketButton};
    for (auto& button : buttonArray)
        if (button) SetButtonInteractable(*button, interactable);
}

void MiniGameMenu::CheckTicketEnoughForButton() {
    if (startWithTicketButton)
        SetButtonInteractable(*startWithTicketButton, SaveManager::GetMoneyCount(MoneyType::Ticket) >= ticketCost);
}

void MiniGameMenu::CheckCoinEnoughForButton() {
    if (startWithCoinButton)
        SetButtonInteractable(*startWithCoinButton, SaveManager::GetMoneyCount(MoneyType::Coin) >= coinCost);
}

// Reaching zero is still affordable: with 30 sugar a prize for 30 stays lit, while one for 31
// gives -1 and is greyed to kGreyedOpacity. Objects without a MiniGamePrize are left untouched.
void MiniGameMenu::ButtonValueControl(engine::Object& button) {
    const auto* prize = button.Get<MiniGamePrize>();
    auto* control = button.Get<engine::Button>();
    if (!prize) return;
    const bool affordable = SaveManager::GetSugarCount() - prize->miniGamePrizeNeededSugar >= 0;
    if (control) control->SetInteractable(affordable);
    shell::OpacitySetter::SetOpacity(button, affordable ? 1.0f : kGreyedOpacity);
}

// Exchanges sugar for the prize on the clicked button. The balance is read again here rather than
// trusting the button's look, and a shortfall greys the button and returns before anything is
// deducted or granted.
void MiniGameMenu::SetPrizeButton(engine::Object& button) {
    const auto* prize = button.Get<MiniGamePrize>();
    if (!prize) return;
    const int needed = prize->miniGamePrizeNeededSugar;
    if (SaveManager::GetSugarCount() - needed < 0) {
        if (auto* control = button.Get<engine::Button>()) control->SetInteractable(false);
        shell::OpacitySetter::SetOpacity(button, kGreyedOpacity);
        engine::Log::Info("SugarCount can't be minus value");
        return;
    }
    shell::OpacitySetter::SetOpacity(button, 1);
    if (auto* control = button.Get<engine::Button>()) control->SetInteractable(true);
    const int value = prize->miniGamePrize.miniGamePrizeValue;
    const MoneyType type = prize->miniGamePrize.minigamePrizeMoneyType;
    SaveManager::IncreaseSugarCount(-needed);
    // Each analytics item is named after the other side of the trade. Paying 50 sugar for 20
    // diamonds logs 20 Diamond earned under "50_Sugar_Exchange" and 50 Sugar spent under
    // "20_Diamond_Exchange".
    const auto earned = fmt::format("{}_Sugar_Exchange", needed);
    if (type == MoneyType::Diamond) {
        SaveManager::AddMoneyTypeCount(MoneyType::Diamond, value);
        AnalyticsBroadcaster::LogEarnVirtualCurrency(kAnalyticsCategory, earned, "Diamond", static_cast<float>(value));
        AnalyticsBroadcaster::LogSpendVirtualCurrency(kAnalyticsCategory, fmt::format("{}_Diamond_Exchange", value),
                                                      "Sugar", static_cast<float>(needed));
    } else if (type == MoneyType::Coin) {
        SaveManager::AddMoneyTypeCount(MoneyType::Coin, value);
        auto* common = data::CommonDataManager::Instance.Get();
        // Coins won from sugar also count towards the profile's lifetime earnings, apart from the
        // spendable balance raised above.
        if (common && common->profileInfo) common->profileInfo->TotalEarnedCoins += value;
        AnalyticsBroadcaster::LogEarnVirtualCurrency(kAnalyticsCategory, earned, "Coin", static_cast<float>(value));
        AnalyticsBroadcaster::LogSpendVirtualCurrency(kAnalyticsCategory, fmt::format("{}_Coin_Exchange", value),
                                                      "Sugar", static_cast<float>(needed));
    }
    if (totalSugarCount) totalSugarCount->SetText(std::to_string(SaveManager::GetSugarCount()));
    // The sugar just spent may put other prizes out of reach, so the whole list is judged again.
    for (auto& other : PrizeList)
        if (other) ButtonValueControl(*other);
}

bool MiniGameMenu::TakeEntry() {
    // The lobby stays clickable while it fades out: a second press must not pay again.
    if (entryTaken) return false;
    entryTaken = true;
    return true;
}

void MiniGameMenu::ShowLoadingAndEnter() {
    if (menuSystem) menuSystem->ShowScreen(shell::MenuSystem::kLoadingScreenName, kLoadingFade, nullptr);
    // Stops a pending entry under the same name first, so that two delayed openings cannot run
    // side by side.
    StopRoutine(kEnterRoutine);
    StartRoutine(EnterTheMiniGame(), kEnterRoutine);
}

// A balance below the price offers the coin converter and ends there. With 900 coins and a price
// of 1000 the popup opens, and nothing is paid.
void MiniGameMenu::StartWithCoins() {
    if (SaveManager::GetMoneyCount(MoneyType::Coin) < coinCost) {
        auto* warnings = shell::WarningPopupManager::Instance();
        if (warnings && warnings->CoinConverter()) warnings->CoinConverter()->SetAndShowNotEnoughCoinPopup(coinCost);
        return;
    }
    // Comes after the balance check, so a press refused for lack of coins does not use up the
    // entry of this showing.
    if (!TakeEntry()) return;
    SaveManager::DecreaseMoneyTypeCount(MoneyType::Coin, coinCost);
    ShowLoadingAndEnter();
    AnalyticsBroadcaster::LogSpendVirtualCurrency(kAnalyticsCategory, fmt::format("{}_Coin_Pricing", coinCost), "Coin",
                                                  static_cast<float>(coinCost));
}

void MiniGameMenu::StartWithTickets() {
    // The order of the two tests matters: TakeEntry runs only when the tickets suffice, since
    // calling it marks the entry as taken.
    if (SaveManager::GetMoneyCount(MoneyType::Ticket) < ticketCost || !TakeEntry()) return;
    if (auto* sounds = shell::SoundManagerWwise::Instance.Get())
        sounds->PlayEvent(shell::SoundManagerWwise::ticket_spend);
    SaveManager::DecreaseMoneyTypeCount(MoneyType::Ticket, ticketCost);
    // Raised after the deduction, because the listeners read the balance from SaveManager and
    // would otherwise show the old count.
    OnLoadNotifier.Raise();
    ShowLoadingAndEnter();
    AnalyticsBroadcaster::LogSpendVirtualCurrency(kAnalyticsCategory, fmt::format("{}_Ticket_Pricing", ticketCost),
                                                  "Ticket", static_cast<float>(ticketCost));
}

void MiniGameMenu::StartWithVideoAds() {
    if (entryTaken) return;
    // Nothing locks until the video has been watched: a skipped one may never report at all.
    AdsManager::ShowRewardedAdOrWarn(AdsManager::ShowAdSourceType::MiniGame, *this, &MiniGameMenu::OnAdsResult);
}

// The entry is taken here and not when the video is requested. If another payment took it in the
// meantime, the result is dropped and no second entry starts.
void MiniGameMenu::OnAdsResult(AdsManager::ShowAdsResult result) {
    if (result != AdsManager::ShowAdsResult::Completed || !TakeEntry()) return;
    SetAllButtonsInteractable(false);
    ShowLoadingAndEnter();
}

engine::Routine MiniGameMenu::EnterTheMiniGame() {
    co_await engine::Seconds(kEnterDelay);
    // Both references are tested after the wait, as either may have gone away during it.
    if (menuSystem && MiniGame) menuSystem->ShowScreen(MiniGame.Get(), 0, nullptr);
}

void MiniGameStartButton::Describe(engine::Fields<MiniGameStartButton>& fields) {
    fields.Inherit<shell::ButtonType>();
    fields("miniGameMenu", &MiniGameStartButton::miniGameMenu);
}

void MiniGameStartButton::Awake() {
    ButtonType::Awake();
    menuSystem = GetObject().FindInParents<shell::MenuSystem>();
}

void MiniGameStartButton::OnButtonClick(const std::string&) {
    // The base class receives kUntagged whatever tag the click carried.
    ButtonType::OnButtonClick(kUntagged);
    if (menuSystem && miniGameMenu) menuSystem->ShowScreen(miniGameMenu.Get());
}

void MiniGameNotCounter::Describe(engine::Fields<MiniGameNotCounter>& fields) {
    fields.Call("Refresh", &MiniGameNotCounter::Refresh);
}

void MiniGameNotCounter::Awake() {
    notificationObject = GetObject().Find(kBadgeName);
    if (auto* stack = GetObject().FindInParents<shell::MenuSystem>())
        miniGameMenu = stack->GetObject().FindInChildren<MiniGameMenu>(true);
}

void MiniGameNotCounter::Start() {
    Refresh();
    // Keeps the badge in step with ticket payments made in the lobby; the Refresh above covers the
    // first display.
    if (miniGameMenu) miniGameMenu->OnLoadNotifier.Add([this] { Refresh(); }, LifeFlag());
}

// Whole groups of kTicketsPerCount are counted and the rest is dropped: 9 tickets give an empty
// text, 35 give "3", 99 give "9". From 100 tickets the count reaches kMostShown and the text
// becomes "9+".
std::string MiniGameNotCounter::BadgeText(int tickets) {
    const int count = tickets >= kTicketsPerCount ? tickets / kTicketsPerCount : 0;
    if (count <= 0) return {};
    return count >= kMostShown ? "9+" : std::to_string(count);
}

void MiniGameNotCounter::Refresh() {
    const std::string text = BadgeText(SaveManager::GetMoneyCount(MoneyType::Ticket));
    if (!notificationObject) return;
    // An empty text is the signal to hide the badge, so BadgeText alone decides when it shows.
    notificationObject->SetActive(!text.empty());
    if (auto* label = FirstChildText(*notificationObject)) label->SetText(text);
}

}  // namespace meta

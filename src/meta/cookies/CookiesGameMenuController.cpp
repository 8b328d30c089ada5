/*
 * Runs a game of picking cookies around two numbers: the picks left and a pool value kept in the
 * save. Awake finds the screen's parts and prepares the cookie pool; Start sorts the prizes,
 * spawns the cookies and loads the pool value. Buying picks or completing a video sets the pick
 * count, raises the pool value and has SetCookiesValue deal fresh prizes onto shuffled cookies.
 * Each tap then pays what its cookie holds, lowers the pool value by that prize and saves it. The
 * buy buttons stay disabled from the deal until the last pick is used.
 */
#include "CookiesGameMenuController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/common/CommonDataManager.h"
#include "data/save/SaveManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PropertyTweens.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/scene/Pools.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta/common/FortuneVideoWait.h"
#include "meta/rewards/CoinConverter.h"
#include "shell/menus/MenuSystem.h"
#include "shell/sound/SoundManagerWwise.h"
#include "shell/warnings/WarningPopupManager.h"

namespace meta {

ENGINE_TYPE(CookieButton);
ENGINE_TYPE(ClickClaimButton);
ENGINE_TYPE(CookiesGameMenuController);

void CookieButton::Describe(engine::Fields<CookieButton>& fields) {
    fields("coinCount", &CookieButton::coinCount)("diamondCount", &CookieButton::diamondCount)(
        "ticketCount", &CookieButton::ticketCount)("percentageOfChance", &CookieButton::percentageOfChance)(
        "type", &CookieButton::type);
}

void ClickClaimButton::Describe(engine::Fields<ClickClaimButton>& fields) {
    fields("costText", &ClickClaimButton::costText)("coinCost", &ClickClaimButton::coinCost)(
        "clickClaimAmount", &ClickClaimButton::clickClaimAmount);
}

void CookiesGameMenuController::Describe(engine::Fields<CookiesGameMenuController>& fields) {
    fields("delayInMinutes", &CookiesGameMenuController::delayInMinutes)("spawnCookieAmount",
                                                                         &CookiesGameMenuController::spawnCookieAmount)(
        "diamondValue", &CookiesGameMenuController::diamondValue)("ticketValue",
                                                                  &CookiesGameMenuController::ticketValue)(
        "cookieButton", &CookiesGameMenuController::cookieButton)("coinImage", &CookiesGameMenuController::coinImage)(
        "diamondImage", &CookiesGameMenuController::diamondImage)(
        "transparent", &CookiesGameMenuController::transparent)("coinThreshold",
                                                                &CookiesGameMenuController::coinThreshold);
    fields.Call("PickForVideo", &CookiesGameMenuController::PickForVideo);
    fields.Call("RefreshVideoButton", &CookiesGameMenuController::RefreshVideoButton);
}

namespace {

using commerce::AdsManager;
using data::MoneyType;
using data::SaveManager;
using Quorvex::Analytics::AnalyticsBroadcaster;

// With the default six cookies, one holds diamonds, two hold coins and the other three are misses.
constexpr int kDiamondCookies = 1;
constexpr int kCoinCookies = 2;

engine::Button* ButtonOf(engine::Object& object) {
    return object.Get<engine::Button>();
}

}  // namespace

int CookiesGameMenuController::TierOf(int poolValue, int threshold) {
    // A threshold of 0 would divide by zero, and a negative one would turn the scale round, so
    // both give tier 0. With 3000, a pool of 7500 gives tier 2 and 20000 gives 6, clamped to 5.
    // Payouts can push the pool below zero; that ends at tier 0 as well.
    if (threshold <= 0) return 0;
    return std::clamp(poolValue / threshold, 0, kHighestTier);
}

int CookiesGameMenuController::AmountAt(const std::vector<Prize>& list, int index) {
    // Tested first because size() - 1 would wrap around on an empty list.
    if (list.empty()) return 0;
    // The index is raised to 0 before the cast, since a negative one would become a huge size_t
    // and select the last entry. In a list of four, index 6 gives entry 3, so high tiers settle on
    // the largest amount.
    const size_t inside = std::min(static_cast<size_t>(std::max(index, 0)), list.size() - 1);
    return list[inside].currencyReward.amount;
}

// Has to run before Start, because SpawnCookies does nothing until cookieTemplate is set here.
void CookiesGameMenuController::Awake() {
    engine::Object& self = GetObject();
    cookiesPanel = self.Find("CookiesWindow/CookiesPanel");
    animationObject = self.Find("AnimationControl/Animation");
    infoPanel = self.Find("CookiesWindow/Info/InfoButton/InfoPanel");
    cookieCrashAmount = self.Find<engine::Text>("CookiesWindow/CookieClickAmountText");
    wintText = self.Find<engine::Text>("AnimationControl/Animation/CookieClickWinText");
    animationButton = self.Find<engine::Button>("AnimationControl/Animation/Block/AnimationButton");
    infoButton = self.Find<engine::Button>("CookiesWindow/Info/InfoButton");
    watchVideoButton = self.Find<engine::Button>("Bottom/RotateButtonHolder/WatchVideoButton");
    remainingTimeParent = self.Find("Bottom/RotateButtonHolder/WatchVideoButton/VerticalLayout/TimerParent");
    if (remainingTimeParent) remainingTimeText = remainingTimeParent->Find<engine::Text>("TimerText");
    winTypeImage = self.Find<engine::Image>("AnimationControl/Animation/WinTypeImage");
    menuSystem = self.FindInParents<shell::MenuSystem>();

    cookieTemplate = &engine::SceneFiles::RequireTemplate(cookieButton.value);
    engine::Pools::Create(*cookieTemplate, 1, spawnCookieAmount);

    cookieClaimButtons.clear();
    // Buy buttons are searched for from the scene's root, so they may sit outside this object;
    // without a scene only this object's own children are searched.
    engine::Object& root = self.GetScene() ? self.GetScene()->Root() : self;
    for (ClickClaimButton* claim : root.FindAllInChildren<ClickClaimButton>(true))
        cookieClaimButtons.emplace_back(claim);
    SetCookieClaimButtons();
    if (watchVideoButton) watchVideoButton->onClick.AddListener(this, &CookiesGameMenuController::PickForVideo);
}

void CookiesGameMenuController::SetCookieClaimButtons() {
    engine::Ref<CookiesGameMenuController> self = this;
    for (const engine::Ref<ClickClaimButton>& claim : cookieClaimButtons) {
        if (!claim) continue;
        if (claim->costText) claim->costText->SetText(fmt::format("{}", claim->coinCost));
        engine::Button* button = ButtonOf(claim->GetObject());
        if (!button) continue;
        // The listener holds references to both the controller and the button and tests them at
        // the tap, so it does nothing once either is empty.
        button->onClick.AddListener([self, claim] {
            if (self && claim) self->BuyPicks(*claim);
        });
    }
}

void CookiesGameMenuController::Start() {
    if (infoPanel) infoPanel->SetActive(false);
    if (animationObject) animationObject->SetActive(false);
    ParsePrizeList();
    // These cookies have no prizes dealt yet; SetCookiesValue does that after a purchase or a
    // video.
    SpawnCookies();
    coinValue = SaveManager::GetCookieValue();
    if (animationButton) {
        engine::Ref<CookiesGameMenuController> self = this;
        animationButton->onClick.AddListener([self] {
            if (self) self->SetWinDisplayOpen(false);
        });
    }
    if (infoButton) infoButton->onClick.AddListener(this, &CookiesGameMenuController::ToggleInfo);
}

void CookiesGameMenuController::OnEnable() {
    // A countdown starts only while this component is active and enabled, so each enable measures
    // the wait again and starts one if it is still needed.
    RefreshVideoButton();
}

void CookiesGameMenuController::ToggleInfo() {
    if (infoPanel) infoPanel->SetActive(!infoPanel->ActiveSelf());
}

// The animator sits on the parent of the animated object. Opening activates the object before
// raising the flag; closing only clears the flag and leaves the object active, so the end of the
// display is up to the animator.
void CookiesGameMenuController::SetWinDisplayOpen(bool open) {
    if (!animationObject) return;
    if (open) animationObject->SetActive(true);
    engine::Object* holder = animationObject->Parent();
    if (auto* animator = holder ? holder->Get<engine::Animator>() : nullptr) animator->SetBool(kStartParameter, open);
}

// Splits the shared prize list by money and sorts each part by rising amount, because AmountAt
// uses a position in the list as a tier. Without the data manager or its list all three stay
// empty, every amount comes out as 0 and each cookie becomes a miss.
void CookiesGameMenuController::ParsePrizeList() {
    prizeListGold.clear();
    prizeListDiamond.clear();
    prizeListTicket.clear();
    const auto& common = data::CommonDataManager::Instance;
    if (!common || !common->PrizeList()) return;
    for (const Prize& prize : common->PrizeList()->listOfPrizes) {
        switch (prize.currencyReward.type) {
            case MoneyType::Coin: prizeListGold.push_back(prize); break;
            case MoneyType::Diamond: prizeListDiamond.push_back(prize); break;
            case MoneyType::Ticket: prizeListTicket.push_back(prize); break;
            default: break;
        }
    }
    const auto byAmount = [](const Prize& a, const Prize& b) {
        return a.currencyReward.amount < b.currencyReward.amount;
    };
    std::ranges::sort(prizeListGold, byAmount);
    std::ranges::sort(prizeListDiamond, byAmount);
    std::ranges::sort(prizeListTicket, byAmount);
}

void CookiesGameMenuController::SpawnCookies() {
    if (!cookiesPanel || !cookieTemplate) return;
    for (int i = 0; i < spawnCookieAmount; ++i) {
        engine::Object* cookie = engine::Pools::Spawn(*cookieTemplate, *cookiesPanel);
        if (!cookie) continue;
        cookie->SetScale({1, 1, 1});
        cookie->SetRotationZ(static_cast<float>(engine::Random::Shared().Range(-kTiltDegrees, kTiltDegrees)));
        // Tappable before any pick, so that a tap says why nothing opens.
        if (engine::Button* button = ButtonOf(*cookie)) button->SetInteractable(true);
        CookieClickAction(*cookie);
    }
}

// Refuses before anything changes: a player short of coins gets the popup, if there is one, and
// keeps both coins and pick count as they were.
void CookiesGameMenuController::BuyPicks(const ClickClaimButton& claim) {
    const int price = claim.coinCost;
    if (!SaveManager::HasSufficientMoney(MoneyType::Coin, price)) {
        if (auto* warnings = shell::WarningPopupManager::Instance())
            if (auto* converter = warnings->CoinConverter()) converter->SetAndShowNotEnoughCoinPopup(price);
        return;
    }
    SaveManager::DecreaseMoneyTypeCount(MoneyType::Coin, price);
    AnalyticsBroadcaster::LogSpendVirtualCurrency(kCategory, fmt::format("{}_Pricing", price),
                                                  data::EnumName(MoneyType::Coin), static_cast<float>(price));
    // Set rather than added, which relies on the buy buttons staying disabled until the last pick
    // is used.
    crashCookieAmountInt = claim.clickClaimAmount;
    // Raised before SetCookiesValue reads it, so the payment counts toward its own round: a pool
    // of 2600 plus a price of 500 makes 3100, which is tier 1 instead of 0 at a threshold of 3000.
    coinValue += price;  // saved with the next tap
    ShowPicksLeft();
    ControlTheClickClaimButtons(false, kGreyedAlpha);
    SetCookiesValue();
}

void CookiesGameMenuController::ShowPicksLeft() {
    if (cookieCrashAmount) cookieCrashAmount->SetText(fmt::format("{}", crashCookieAmountInt));
}

// Deals one round. At a pool of 6500 and a threshold of 3000 the tier is 2, so the diamond cookie
// takes entry 2 of its list, the coin cookies entries 2 and 3, and three miss cookies entries 2, 3
// and 4 of the ticket list, counted from 0 and held at each list's end.
void CookiesGameMenuController::SetCookiesValue() {
    if (!cookiesPanel) return;
    const int tier = TierOf(coinValue, coinThreshold);
    std::vector<engine::Object*> order;
    for (size_t i = 0; i < cookiesPanel->ChildCount(); ++i) order.push_back(&cookiesPanel->Child(i));
    // Only the list of pointers is shuffled; the cookies keep their places in the panel while the
    // prizes move among them.
    engine::Random::Shared().Shuffle(std::span<engine::Object*>(order));
    for (size_t i = 0; i < order.size(); ++i) {
        engine::Object& cookie = *order[i];
        CookieClickableControl(cookie, true, 1);
        auto* content = cookie.Get<CookieButton>();
        if (!content) continue;
        // Each branch below fills a single count, so the last round's amounts have to go first or
        // a cookie could hold two prizes.
        content->Clear();
        const int index = static_cast<int>(i);
        if (index < kDiamondCookies) {
            content->diamondCount = AmountAt(prizeListDiamond, tier);
        } else if (index < kDiamondCookies + kCoinCookies) {
            content->coinCount = AmountAt(prizeListGold, tier + index - kDiamondCookies);
        } else {
            // A ticket amount only marks the cookie as a miss; OnCookieTapped pays out coins and
            // diamonds, not tickets.
            content->ticketCount = AmountAt(prizeListTicket, tier + index - kDiamondCookies - kCoinCookies);
        }
        // A coin or diamond cookie whose list was empty has all counts at 0 and is labelled a loss
        // too.
        content->type = content->ticketCount > 0 || (content->coinCount == 0 && content->diamondCount == 0)
                            ? data::EnumName(Prize::Type::LOSS)
                            : data::EnumName(Prize::Type::WIN);
        // CookieClickAction adds a listener on every call. Without this removal they would pile up
        // from round to round, and one tap would run OnCookieTapped several times.
        if (engine::Button* button = ButtonOf(cookie)) button->onClick.RemoveAllListeners();
        CookieClickAction(cookie);
    }
}

void CookiesGameMenuController::CookieClickAction(engine::Object& cookieObjectButton) {
    engine::Button* button = ButtonOf(cookieObjectButton);
    if (!button) return;
    engine::Ref<CookiesGameMenuController> self = this;
    engine::Ref<engine::Object> cookie = &cookieObjectButton;
    button->onClick.AddListener([self, cookie] {
        if (self && cookie) self->OnCookieTapped(*cookie);
    });
}

// A cookie is hidden through its image's alpha and stays a child of the panel, so the next deal
// still finds it.
void CookiesGameMenuController::CookieClickableControl(engine::Object& cookie, bool interactable, float alphavalue) {
    if (engine::Button* button = ButtonOf(cookie)) button->SetInteractable(interactable);
    if (auto* image = cookie.FindInChildren<engine::Image>(true)) image->color = engine::Color{1, 1, 1, alphavalue};
}

void CookiesGameMenuController::OnCookieTapped(engine::Object& cookie) {
    // Cookies stay tappable between rounds, so this count, not the button's state, decides whether
    // a tap may open one.
    if (crashCookieAmountInt <= 0) return ShowNoPicksLeft(cookie);
    engine::Audio::Post(shell::SoundManagerWwise::cookie_sound, &GetObject());
    SetWinDisplayOpen(true);
    const auto* content = cookie.Get<CookieButton>();
    const int coins = content ? content->coinCount : 0;
    const int diamonds = content ? content->diamondCount : 0;
    engine::SpriteName icon = transparent;
    std::string won;
    if (coins > 0) {
        SaveManager::AddMoneyTypeCount(MoneyType::Coin, coins);
        AnalyticsBroadcaster::LogEarnVirtualCurrency(kCategory, kCategory, data::EnumName(MoneyType::Coin),
                                                     static_cast<float>(coins));
        // A prize lowers the pool by its worth, which can drop the next round to a lower tier.
        coinValue -= coins;
        won = fmt::format("{}", coins);
        icon = coinImage;
    } else if (diamonds > 0) {
        SaveManager::AddMoneyTypeCount(MoneyType::Diamond, diamonds);
        AnalyticsBroadcaster::LogEarnVirtualCurrency(kCategory, kCategory, data::EnumName(MoneyType::Diamond),
                                                     static_cast<float>(diamonds));
        // Diamonds are converted to the pool's scale first: at the default 1500, two diamonds take
        // off 3000, a whole tier at the default threshold.
        coinValue -= diamonds * diamondValue;
        won = fmt::format("{}", diamonds);
        icon = diamondImage;
    } else {
        // A miss cookie, or one whose prize list had no entry at all.
        won = engine::Localization::FixRightToLeft(engine::Localization::Translate(kMissTerm));
    }
    if (wintText) wintText->SetText(won);
    if (winTypeImage) winTypeImage->SetSprite(icon.value);

    // The opened cookie is disabled while picks remain; otherwise the next pick could collect the
    // same prize again.
    CookieClickableControl(cookie, false, 0);
    --crashCookieAmountInt;
    ShowPicksLeft();
    // Saved after a miss as well as a win, since this is also what stores the price that BuyPicks
    // added in memory.
    SaveManager::SaveCookieValue(coinValue);
    if (crashCookieAmountInt > 0) return;
    // The round is over: buying opens again and the opened cookies reappear. They still hold their
    // old prizes, but with no picks left a tap leads to ShowNoPicksLeft, and the next deal
    // overwrites them.
    ControlTheClickClaimButtons(true, 1);
    for (size_t i = 0; cookiesPanel && i < cookiesPanel->ChildCount(); ++i)
        // Still tappable, so that a tap without a pick says why nothing opens.
        CookieClickableControl(cookiesPanel->Child(i), true, 1);
}

void CookiesGameMenuController::ShowNoPicksLeft(engine::Object& cookie) {
    engine::Audio::Post(shell::SoundManagerWwise::ui_button_error, &GetObject());
    // A tween killed at its end puts its object back, so quick taps never leave one tilted.
    wobble.Kill(true);
    engine::Object* wobbling = &cookie;
    // Read after the running wobble is finished. Read earlier, it could catch the cookie in
    // mid-swing and make that angle its new resting tilt.
    const float tilt = cookie.GetTransform().rotation.z;
    wobble = engine::Tweens::Add(
                 cookie,
                 [wobbling, tilt](float t) {
                     // Two full sine waves that shrink to nothing as t reaches 1, so the cookie
                     // ends at its own tilt. At t = 0.125 the sine is 1 and the offset is 12 *
                     // 0.875 = 10.5 degrees.
                     const float swing = std::sin(t * kWobbleSwings * 2 * std::numbers::pi_v<float>);
                     wobbling->SetRotationZ(tilt + kWobbleDegrees * swing * (1 - t));
                 },
                 kWobbleSeconds, engine::Ease::Linear)
                 .SetRealTime();
    // Finished before new pulses start on the same objects, so two scale tweens do not compete for
    // one button.
    for (auto& pulse : pulses) pulse.Kill(true);
    pulses.clear();
    std::vector<engine::Object*> pulsing;
    if (cookieCrashAmount) pulsing.push_back(&cookieCrashAmount->GetObject());
    for (const engine::Ref<ClickClaimButton>& claim : cookieClaimButtons)
        if (claim) pulsing.push_back(&claim->GetObject());
    for (engine::Object* each : pulsing)
        pulses.push_back(
            engine::TweenScale(*each, glm::vec3(kPulseScale, kPulseScale, 1), kPulseSeconds, engine::Ease::Kick)
                .SetRealTime());
}

void CookiesGameMenuController::ControlTheClickClaimButtons(bool isPay, float alphaValue) {
    // The video button follows the buy buttons only when its own wait is over; during a countdown
    // it is left as RefreshVideoButton set it.
    if (readyForAdButton && watchVideoButton) watchVideoButton->SetInteractable(isPay);
    for (const engine::Ref<ClickClaimButton>& claim : cookieClaimButtons) {
        if (!claim) continue;
        if (engine::Button* button = ButtonOf(claim->GetObject())) button->SetInteractable(isPay);
        if (auto* image = claim->GetObject().Get<engine::Image>()) image->color = engine::Color{1, 1, 1, alphaValue};
    }
}

void CookiesGameMenuController::SetButtonInteractable(engine::Button& button, bool interactable) {
    button.SetInteractable(interactable);
}

void CookiesGameMenuController::PickForVideo() {
    engine::Ref<CookiesGameMenuController> self = this;
    // The result comes back through a callback, possibly after the screen is gone, hence the
    // check.
    ShowFortuneVideo([self](AdsManager::ShowAdsResult result) {
        if (self) self->OnAdsResult(result);
    });
}

void CookiesGameMenuController::OnAdsResult(AdsManager::ShowAdsResult result) {
    if (result != AdsManager::ShowAdsResult::Completed) return;
    // A video gives a single pick and counts in the pool like a payment of 500. Unlike a purchase,
    // the new pool value is saved at once.
    crashCookieAmountInt = 1;
    coinValue += kVideoPoolValue;
    ShowPicksLeft();
    SaveManager::SaveCookieValue(coinValue);
    SetCookiesValue();
    // Stored before RefreshVideoButton, which measures the wait anew and starts the next countdown
    // from it.
    SaveManager::SetLastFortuneWheelTime(engine::Clock::Now());
    RefreshVideoButton();
    ControlTheClickClaimButtons(false, kGreyedAlpha);
}

void CookiesGameMenuController::RefreshVideoButton() {
    // Any earlier countdown is stopped first, so repeated calls leave no more than one running.
    countdown.Stop();
    const double minutes = MinutesSinceLastFortuneVideo();
    readyForAdButton = minutes > delayInMinutes;
    if (remainingTimeParent) remainingTimeParent->SetActive(!readyForAdButton);
    // Picks not yet used keep the video away: a video pick would replace them.
    if (watchVideoButton) watchVideoButton->SetInteractable(readyForAdButton && crashCookieAmountInt <= 0);
    if (readyForAdButton || !ActiveAndEnabled()) return;
    // The rest of the wait in seconds: with a delay of 10 minutes and 4 gone by, 600 - 240 = 360.
    countdown = StartRoutine(StartCountdown(delayInMinutes * 60.0 - minutes * 60.0));
}

engine::Routine CookiesGameMenuController::StartCountdown(double remaningSeconds) {
    co_await FortuneCountdown(remainingTimeText, remaningSeconds);
    // The time is measured again instead of being taken as over; the call either frees the button
    // or starts another countdown.
    RefreshVideoButton();
}

}  // namespace meta

/*
 * Pays a level's earnings again after a rewarded video and animates the result. ClaimReward locks
 * the button and requests the video, OnAdsResult passes a completed one to GiveCoinReward, and
 * that pays, logs and saves before it queues the visible count-up on the RestartMenu. Separately,
 * ConsumeBar drains a bar and hides the whole offer when it is empty. Both animations are driven
 * by the Over helper.
 */
#include "DoubleCoinButton.h"

#include <algorithm>

#include <fmt/format.h>

#include "RestartMenu.h"
#include "commerce/ads/AdsManager.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/common/CommonDataManager.h"
#include "data/save/MapId.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/GamePlayController.h"
#include "shell/effects/GameCurrencyGoalAnimManager.h"

namespace level {

ENGINE_TYPE(DoubleCoinButton);

namespace {

using data::MoneyType;
using data::SaveManager;

constexpr const char* kEarnSource = "Double_Coin";

// Runs `apply` with the fraction of `seconds` of scaled time passed, from 0 to 1. The callable
// stays the caller's, named before the await.
template <class F>
engine::Routine Over(float seconds, F& apply) {
    const double start = engine::Time::Now();
    for (double now = start;; now = engine::Time::Now()) {
        // The cap at 1 makes the last call land exactly on the end value, however long the frame
        // was. With 0.75 seconds, 0.3 passed gives 0.4; a duration of zero or less goes straight
        // to 1.
        const float t = seconds > 0 ? std::min(1.0f, static_cast<float>((now - start) / seconds)) : 1.0f;
        apply(t);
        // Checked after apply, so the final state is drawn before the routine ends and no extra
        // frame is waited.
        if (t >= 1) co_return;
        co_await engine::NextFrame();
    }
}

}  // namespace

void DoubleCoinButton::Describe(engine::Fields<DoubleCoinButton>& fields) {
    fields("consumeDurationSeconds", &DoubleCoinButton::consumeDurationSeconds)(
        "coinAddDurationSeconds", &DoubleCoinButton::coinAddDurationSeconds)(
        "coinAddDelaySeconds", &DoubleCoinButton::coinAddDelaySeconds)("stampDurationSeconds",
                                                                       &DoubleCoinButton::stampDurationSeconds);
    fields("barFillImage", &DoubleCoinButton::barFillImage)("times2Text", &DoubleCoinButton::times2Text)(
        "totalEarnText", &DoubleCoinButton::totalEarnText)("restartMenu", &DoubleCoinButton::restartMenu);
    fields.Call("ClaimReward", &DoubleCoinButton::ClaimReward);
    fields.Call("ConsumeBar", &DoubleCoinButton::ConsumeBar);
}

void DoubleCoinButton::Awake() {
    button = GetObject().Get<engine::Button>();
}

void DoubleCoinButton::OnEnable() {
    // Undoes the lock left by an earlier claim or a drained bar, so each showing starts fresh.
    SetInteractable(true);
    if (times2Text) times2Text->SetActive(false);
}

void DoubleCoinButton::SetInteractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void DoubleCoinButton::ClaimReward() {
    if (button && !button->IsInteractable()) return;
    engine::Log::Info("QuorvexGames: Double-Coin has clicked");
    // Locked before the video is requested, so a second press while it loads or plays is turned
    // away by the check above.
    SetInteractable(false);
    using commerce::AdsManager;
    AdsManager::ShowRewardedAdOrWarn(AdsManager::ShowAdSourceType::DoubleCoin, *this, &DoubleCoinButton::OnAdsResult);
}

void DoubleCoinButton::OnAdsResult(commerce::AdsManager::ShowAdsResult result) {
    if (result != commerce::AdsManager::ShowAdsResult::Completed)
        return engine::Log::Info("QuorvexGames: Failed to take Double-Coin");
    GiveCoinReward();
}

void DoubleCoinButton::GiveCoinReward() {
    auto* controller = GamePlayController::Instance.Get();
    if (!controller) return;
    // The level's own earnings are read, not changed: this amount is added to the saved coins on
    // top of them.
    const int total = controller->gamePlayData.totalEarnings;
    SaveManager::AddMoneyTypeCount(MoneyType::Coin, total);
    auto& common = data::CommonDataManager::Instance;
    if (common && common->profileInfo) common->profileInfo->TotalEarnedCoins += total;
    const int mapID = common ? common->MapID() : 0;
    // The level ID counts from zero, so an ID of 4 is logged as Level05.
    const std::string item = fmt::format("{}_Level{:02}", data::MapId::Text(mapID), controller->lastPlayedLevelID + 1);
    Quorvex::Analytics::AnalyticsBroadcaster::LogEarnVirtualCurrency(kEarnSource, item, data::EnumName(MoneyType::Coin),
                                                                     static_cast<float>(total));
    engine::Log::Info("QuorvexGames: Double-Coin has taken");
    // Only the display waits in the queue; the coins are already added. A total of 120 counts from
    // 120 up to 240.
    if (restartMenu) restartMenu->AddAction(CountUp(total, 2 * total));
    // Comes after TotalEarnedCoins is raised, so the stored profile includes this payment.
    if (common) SaveManager::SaveProfileInfo(common->profileInfo);
    if (auto* flights = shell::GameCurrencyGoalAnimManager::Instance())
        flights->CreateNonGameCurrencyAnimation(MoneyType::Coin, glm::vec3(GetObject().WorldPosition(), 0),
                                                RestartMenu::kCoinFlightSeconds, RestartMenu::kCoinFlightGap,
                                                RestartMenu::kFlyingCoins);
}

engine::Routine DoubleCoinButton::CountUp(int from, int to) {
    co_await engine::Seconds(coinAddDelaySeconds);
    engine::Ref<engine::Text> text = totalEarnText;
    auto count = [text, from, to](float t) {
        // Rounds the gain, not the sum: from 120 to 240 at 0.4 shows 120 + 48 = 168. The text is
        // tested on every step because it may go away while the routine waits.
        if (text) text->SetText(fmt::format("{}", from + static_cast<int>(std::nearbyint((to - from) * t))));
    };
    // Over holds the callable by reference, so it must be a named local that outlives the await.
    co_await Over(coinAddDurationSeconds, count);
    engine::Ref<engine::Object> stamp = times2Text;
    if (stamp) {
        stamp->SetActive(true);
        auto shrink = [stamp](float t) {
            // Shrinks from 220 to 130, which is 175 halfway, so the stamp seems to drop onto the
            // total.
            if (stamp) stamp->SetSize(glm::vec2(kStampFrom + (kStampTo - kStampFrom) * t));
        };
        co_await Over(stampDurationSeconds, shrink);
    }
    SetInteractable(false);
}

void DoubleCoinButton::ConsumeBar() {
    consumeRoutine = StartRoutine(ConsumeBarRoutine());
}

engine::Routine DoubleCoinButton::ConsumeBarRoutine() {
    engine::Ref<engine::Image> bar = barFillImage;
    auto drain = [bar](float t) {
        // The fill is the time left, so the bar goes from full to empty over
        // consumeDurationSeconds.
        if (bar) bar->SetFillAmount(1 - t);
    };
    co_await Over(consumeDurationSeconds, drain);
    SetInteractable(false);
    // Last on purpose: the drain and the lock are finished before the object that runs this
    // routine is switched off.
    GetObject().SetActive(false);
}

}  // namespace level

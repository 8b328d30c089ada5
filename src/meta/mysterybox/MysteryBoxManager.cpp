/*
 * Offers a random reward for a rewarded video and grants it through the reward popup. Start
 * decides whether to queue the box's screen; a tap on the claim button draws the reward and shows
 * the ad, and a completed ad stores the time, goes back a screen and opens the popup. IsDue reads
 * that stored time, so a failed video does not start a new wait.
 */
#include "MysteryBoxManager.h"

#include <chrono>

#include "commerce/ads/AdsManager.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/common/CommonDataManager.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "meta/common/MenuRequests.h"
#include "meta/rewards/PrizeList.h"
#include "meta/rewards/RewardPopup.h"
#include "shell/menus/MenuScreen.h"
#include "shell/menus/MenuSystem.h"
#include "tutorial/menu/FocusMaskManager.h"

namespace meta {

ENGINE_TYPE(MysteryBoxManager);

void MysteryBoxManager::Describe(engine::Fields<MysteryBoxManager>& fields) {
    fields("claimButton", &MysteryBoxManager::claimButton);
}

namespace {

using commerce::AdsManager;
using data::SaveManager;

constexpr AdsManager::ShowAdSourceType kSource = AdsManager::ShowAdSourceType::MysteryBox;

}  // namespace

void MysteryBoxManager::Awake() {
    menuSystem = GetObject().FindInParents<shell::MenuSystem>();
    // The screen is remembered by name. Without one the name stays empty, and Start then queues
    // nothing.
    if (auto* screen = GetObject().FindInChildren<shell::MenuScreen>(true)) screenName = screen->GetObject().Name();
}

// Needs at least three wins in a row and strictly more than 30 minutes since the stored time:
// after a box at 12:00:00, 12:30:00 is still too early. Without the shared variables no box is
// due.
bool MysteryBoxManager::IsDue() {
    const auto& variables = data::CommonVariables::Instance;
    if (!variables || variables->ConsecutiveWinCount < kWinsBeforeABox) return false;
    const engine::Date last = SaveManager::GetDateTime(SaveManager::kMysteryBox);
    return engine::Clock::Now() - last > std::chrono::minutes(kMinutesBetweenBoxes);
}

void MysteryBoxManager::Start() {
    if (claimButton) claimButton->onClick.AddListener(this, &MysteryBoxManager::OnClaimPressed);
    if (tutorial::FocusMaskManager::Continues(shell::MenuSystem::kLevelMenuName)) return;
    if (IsDue() && !screenName.empty()) StartRoutine(ShowWhenFree(menuSystem, screenName, 0));
}

void MysteryBoxManager::OnClaimPressed() {
    auto& common = data::CommonDataManager::Instance;
    if (!common || !common->possibleRewardList) return;
    WatchVideoAndGiveReward(common->possibleRewardList->SelectRandomReward());
}

void MysteryBoxManager::WatchVideoAndGiveReward(const data::CurrencyReward& reward) {
    // The video may outlast this component, so the callback holds a Ref and tests it before use.
    // The reward is captured by value because the parameter is only a reference to the caller's
    // object.
    engine::Ref<MysteryBoxManager> self = this;
    AdsManager::ShowRewardedAdOrWarn(kSource, [self, reward](AdsManager::ShowAdsResult result) {
        if (!self) return;
        if (result != AdsManager::ShowAdsResult::Completed) {
            engine::Log::Info("WatchVideoManager: Failed to take Watch Video Reward");
            return;
        }
        self->OnAdsCompleted(reward);
    });
}

void MysteryBoxManager::OnAdsCompleted(const data::CurrencyReward& reward) {
    if (!menuSystem) return;
    engine::Ref<shell::MenuScreen> screen = menuSystem->GetScreen(RewardPopup::kScreenName);
    engine::Ref<RewardPopup> popup = screen ? screen->GetObject().Get<RewardPopup>() : nullptr;
    // Saved first: a box granted is never offered again within the half hour.
    SaveManager::SetDateTime(SaveManager::kMysteryBox, engine::Clock::Now());
    // The popup opens from GoBack's callback, after the step back. The lambda holds its own Refs,
    // not this component, and tests them again because the objects may have gone in the meantime.
    menuSystem->GoBack(0, [menus = menuSystem, screen, popup, reward] {
        if (!menus || !screen || !popup) return;
        menus->ShowScreen(screen.Get(), shell::MenuSystem::kDefaultFade, nullptr);
        popup->GiveReward(reward);
    });
    Quorvex::Analytics::AnalyticsBroadcaster::LogEarnVirtualCurrency(
        "RewardPopUp", "Mystery_Box", data::EnumName(reward.type), static_cast<float>(reward.amount));
}

}  // namespace meta

/*
 * Runs the daily coin reward of one map. SetReward stores the map and the amount, then UpdateUI
 * reads that map's last claim date from the save and shows either the claim button or the
 * countdown. ClaimReward pays the coins, saves the new date and calls UpdateUI again, which swaps
 * the button for the countdown.
 */
#include "DailyMapReward.h"

#include <fmt/format.h>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/text/Text.h"
#include "shell/effects/ParticleManager.h"
#include "shell/toolkit/CountDownTimer.h"

namespace meta {

ENGINE_TYPE(DailyMapReward);

namespace {

using data::SaveManager;

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The number in a map id text, "Map03" or "3".
int MapNumber(const std::string& mapID) {
    // Joins all digits in the text: "Map03" gives 3, "Map1_2" would give 12, and a text without
    // digits gives 0.
    int number = 0;
    for (const char c : mapID)
        if (c >= '0' && c <= '9') number = number * 10 + (c - '0');
    return number;
}

}  // namespace

void DailyMapReward::Describe(engine::Fields<DailyMapReward>& fields) {
    fields("rewardText", &DailyMapReward::rewardText)("claimButton", &DailyMapReward::claimButton)(
        "noInternet", &DailyMapReward::noInternet)("countDownTimer", &DailyMapReward::countDownTimer)(
        "OnClaimed", &DailyMapReward::OnClaimed);
    fields.Call("ClaimReward", &DailyMapReward::ClaimReward);
}

void DailyMapReward::Awake() {
    if (auto* scene = GetObject().GetScene()) {
        topMenuCoin = scene->Root().Find("MainMenu/MenuCanvas/TopMenuMainMenu/ButtonHolder/CoinContainerButton");
        if (auto* particles = scene->Root().Find("MainMenu/MenuCanvas/MenuParticles"))
            particleManager = particles->Get<shell::ParticleManager>();
    }
    // Everything stays hidden until SetReward supplies a map and an amount.
    SetShown(claimButton, false);
    SetShown(noInternet, false);
    if (countDownTimer) SetShown(engine::Ref<engine::Object>(&countDownTimer->GetObject()), false);
}

void DailyMapReward::SetReward(const std::string& forMapID, int reward) {
    // The map has to be stored before UpdateUI, which uses it as the key of the saved date.
    mapID = forMapID;
    rewardValue = reward;
    if (rewardText) rewardText->SetText(fmt::format("{}", reward));
    UpdateUI();
}

// Claimable from the next calendar day; the countdown shows the 24 hours since the claim.
void DailyMapReward::UpdateUI() {
    prevDate = engine::Date::FromBinary(SaveManager::GetMapRewardDate(mapID));
    // After a claim at 15:00 on the 10th, the reward is due from 00:00 on the 11th. At 23:00 on
    // the 10th the countdown has 16 hours left, as it runs to 15:00 on the 11th.
    const bool due = engine::Clock::Now() >= prevDate.Midnight().AddDays(1);
    const bool offered = rewardValue > 0;
    SetShown(claimButton, offered && due);
    // The button is already set by now, so a reward without a timer still shows it correctly.
    if (!countDownTimer) return;
    SetShown(engine::Ref<engine::Object>(&countDownTimer->GetObject()), offered && !due);
    if (!offered || due) return;
    countDownTimer->SetEndDate(prevDate.AddDays(1));
    countDownTimer->StartTimer();
}

void DailyMapReward::ClaimReward() {
    if (rewardValue <= 0) return;
    SaveManager::AddMoneyTypeCount(data::MoneyType::Coin, rewardValue);
    // Saved before UpdateUI, which reads the date back; with the old date the button would stay on
    // show.
    SaveManager::SetMapRewardDate(mapID, engine::Clock::Now().ToBinary());
    const int mapNumber = MapNumber(mapID);
    Quorvex::Analytics::AnalyticsBroadcaster::LogEarnVirtualCurrency(
        "Daily_Map_Reward", fmt::format("Map_{:02}", mapNumber), "Coin", static_cast<float>(rewardValue));
    engine::Log::Info(fmt::format("DailyMapReward: Claim the reward = {}", rewardValue));
    PlayParticle();
    UpdateUI();
    // Raised last, so listeners find the coins added, the date saved and the display updated.
    OnClaimed.Invoke();
}

void DailyMapReward::PlayParticle() {
    // The flight is decoration: with no particle manager or coin target it is skipped and the
    // claim still stands.
    if (!particleManager || !topMenuCoin) return;
    // The routine is started on the particle manager, so it belongs to that component and not to
    // this one.
    particleManager->StartRoutine(particleManager->MoveParticleObject(
        particleManager->CoinCollectParticle(), glm::vec3(GetObject().WorldPosition(), 0),
        glm::vec3(topMenuCoin->WorldPosition(), 0), kFlightSeconds, true));
}

}  // namespace meta

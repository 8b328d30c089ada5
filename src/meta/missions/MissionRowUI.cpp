/*
 * Shows one mission slot and acts on its buttons. The screen calls SetAchievement on a new row,
 * which keeps the slot's index, fills the texts and wires the buttons. A claim goes through the
 * manager, pays the rewards, empties the slot and turns this same row into a waiting one. The end
 * of a wait and a finished video offer instead change the slot in the manager and leave it to the
 * screen to build new rows.
 */
#include "MissionRowUI.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "MissionManager.h"
#include "MissionMenuUI.h"
#include "commerce/ads/AdsManager.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/effects/GameCurrencyGoalAnimManager.h"
#include "shell/menus/MenuSystem.h"
#include "shell/toolkit/CountDownTimer.h"
#include "shell/warnings/WarningPopupManager.h"
#include "shell/widgets/PriceInfoArea.h"

namespace meta {

ENGINE_TYPE(MissionRowUI);

namespace {

using commerce::AdsManager;
using data::Achievement;

constexpr float kEventValue = 1;
constexpr const char* kWatchVideoWindow = "WatchVideoPopupMenu";

std::string Term(const std::string& key) {
    return engine::Localization::FixRightToLeft(engine::Localization::Translate(key));
}

}  // namespace

void MissionRowUI::Describe(engine::Fields<MissionRowUI>& fields) {
    fields("descriptionText", &MissionRowUI::descriptionText)("waitForNewMission", &MissionRowUI::waitForNewMission)(
        "MapNameText", &MissionRowUI::MapNameText)("claimButton", &MissionRowUI::claimButton)(
        "priceInfo1", &MissionRowUI::priceInfo1)("countDownTimer", &MissionRowUI::countDownTimer)(
        "greenButton", &MissionRowUI::greenButton)("grayButton", &MissionRowUI::grayButton)(
        "refreshButton", &MissionRowUI::refreshButton)("removeTimerButton", &MissionRowUI::removeTimerButton);
}

// The parts are looked up by name, so the template must keep these names; a missing part stays
// empty and is passed over.
void MissionRowUI::Awake() {
    if (claimButton) {
        engine::Object& claim = claimButton->GetObject();
        claimActive = claim.Find("Active");
        claimInactive = claim.Find("InActive");
        if (claimInactive) claimInactiveText = claimInactive->FindInChildren<engine::Text>(true);
        claimBarFill = claim.Find<engine::Image>("InActive/Bar/BarFill");
    }
    missionMenu = GetObject().FindInParents<MissionMenuUI>();
}

void MissionRowUI::SetShown(engine::Object* object, bool shown) const {
    if (object) object->SetActive(shown);
}

// Takes the key up to its first underscore, or all of it without one. A key such as "Map3_Wins"
// gives "Map3" and so "Map3Name"; "Wins_Total" has no "Map" in "Wins" and gives the general term.
std::string MissionRowUI::MapLabelTerm(const std::string& key) {
    const std::string first = key.substr(0, key.find('_'));
    return first.find("Map") != std::string::npos ? first + "Name" : kGeneralTerm;
}

void MissionRowUI::SetAchievement(const Achievement& achievement, MissionManager& manager, int indexOfAchievement) {
    // Set first, since SetButton hands it to the button listeners.
    index = indexOfAchievement;
    SetInfo(achievement);
    SetButton(achievement, manager);
}

void MissionRowUI::SetInfo(const Achievement& achievement) {
    if (!achievement.IsEmpty()) {
        engine::Log::Info("Achievement: " + achievement.id);
        SetShown(waitForNewMission ? &waitForNewMission->GetObject() : nullptr, false);
        const auto rewards = achievement.GetRewards();
        // The row has room for one price, so further rewards are paid on a claim but not shown
        // here.
        if (priceInfo1 && !rewards.empty()) priceInfo1->SetPriceInfoArea(rewards.front());
        if (descriptionText) descriptionText->SetText(achievement.GetMessage());
        if (MapNameText) MapNameText->SetText(Term(MapLabelTerm(achievement.key)));
        return;
    }
    SetShown(priceInfo1 ? &priceInfo1->GetObject() : nullptr, false);
    SetShown(descriptionText ? &descriptionText->GetObject() : nullptr, false);
    if (MapNameText) MapNameText->SetText(Term(kGeneralTerm));
    if (waitForNewMission) {
        waitForNewMission->GetObject().SetActive(true);
        waitForNewMission->SetText(Term(kWaitTerm));
    }
    // In a waiting slot this is the moment StartWaiting emptied it, so a rebuilt row goes on with
    // the same countdown instead of beginning a new one.
    StartWaitCountDown(achievement.achievementTime);
}

void MissionRowUI::SetButton(const Achievement& achievement, MissionManager& manager) {
    ChangeButtonVisual(achievement);
    if (!achievement.IsEmpty()) SetClaimButton(achievement, manager);
    const int slot = index;
    // The slot is captured by value. These calls add listeners and take none away, so a second
    // SetButton on the same row would make one press act twice.
    if (refreshButton) refreshButton->onClick.AddListener([this, slot] { RefreshButton(slot); }, LifeFlag());
    if (removeTimerButton) removeTimerButton->onClick.AddListener([this, slot] { RefreshButton(slot); }, LifeFlag());
}

void MissionRowUI::ChangeButtonVisual(const Achievement& achievement) {
    engine::Object* claim = claimButton ? &claimButton->GetObject() : nullptr;
    // The parts are first put into one neutral state and the switch below turns on what the status
    // needs, so the method can be called again on a row that showed another status.
    SetShown(claim, false);
    if (claimButton) {
        claimButton->SetInteractable(false);
        if (auto* face = claim->Get<engine::Image>(); face && !grayButton.Empty()) face->SetSprite(grayButton.value);
    }
    SetShown(refreshButton ? &refreshButton->GetObject() : nullptr, true);
    if (refreshButton) refreshButton->SetInteractable(false);
    SetShown(claimActive.Get(), false);
    SetShown(claimInactive.Get(), false);
    const int target = achievement.GetRequiredValue();
    // A target of 0 would divide by zero and gives an empty bar instead; 3 of 10 gives 0.3.
    const float share = target > 0 ? static_cast<float>(achievement.currentValue) / target : 0;
    // The count is capped for display: 12 of 10 reads "10/10".
    if (claimInactiveText)
        claimInactiveText->SetText(fmt::format("{}/{}", std::min(achievement.currentValue, target), target));
    if (claimBarFill) {
        claimBarFill->SetFillAmount(std::clamp(share, 0.0f, 1.0f));
        claimBarFill->color = engine::Color{1, 1, 1, std::clamp(share, kLowestBarAlpha, 1.0f)};
    }
    SetShown(removeTimerButton ? &removeTimerButton->GetObject() : nullptr, false);
    switch (achievement.status) {
        case Achievement::Status::UNACCOMPLISHED:
            // An empty slot has nothing to claim or refresh, so the neutral state stays.
            if (achievement.IsEmpty()) break;
            SetShown(claim, true);
            SetShown(claimInactive.Get(), true);
            if (refreshButton) refreshButton->SetInteractable(true);
            break;
        case Achievement::Status::ACCOMPLISHED:
            SetShown(claim, true);
            SetShown(claimActive.Get(), true);
            claimButton->SetInteractable(true);
            if (auto* face = claim->Get<engine::Image>(); face && !greenButton.Empty())
                face->SetSprite(greenButton.value);
            SetShown(refreshButton ? &refreshButton->GetObject() : nullptr, false);
            break;
        // StartWaiting gives an emptied slot this status, so this is the look of a waiting row.
        case Achievement::Status::CLAIMED:
            SetShown(refreshButton ? &refreshButton->GetObject() : nullptr, false);
            SetShown(removeTimerButton ? &removeTimerButton->GetObject() : nullptr, true);
            break;
    }
}

void MissionRowUI::SetClaimButton(const Achievement& achievement, MissionManager& manager) {
    if (!claimButton) return;
    // The listener keeps the id, not the reference: FillContainers passes an entry of a local copy
    // that is gone by the time of the press.
    const std::string id = achievement.id;
    engine::Ref<MissionManager> owner = &manager;
    claimButton->onClick.AddListener(
        [this, id, owner] {
            if (!owner || !claimButton) return;
            // Disabled before all else, so a second press cannot start another claim.
            claimButton->SetInteractable(false);
            SetShown(priceInfo1 ? &priceInfo1->GetObject() : nullptr, false);
            SetShown(&claimButton->GetObject(), false);
            SetShown(descriptionText ? &descriptionText->GetObject() : nullptr, false);
            if (waitForNewMission) {
                waitForNewMission->GetObject().SetActive(true);
                waitForNewMission->SetText(Term(kWaitTerm));
            }
            // Read anew, since reports may have moved the mission after the row was built. Being a
            // copy, it also keeps the id when StartWaiting overwrites the slot.
            const Achievement claimed = owner->Missions().GetAchievementByID(id);
            ClaimReward(claimed, *owner, glm::vec3(claimButton->GetObject().WorldPosition(), 0));
        },
        LifeFlag());
}

void MissionRowUI::ClaimReward(const Achievement& achievement, MissionManager& manager, glm::vec3 animationPos) {
    const auto rewards = manager.ClaimReward(achievement.id);
    for (const auto& reward : rewards) {
        if (auto* flights = shell::GameCurrencyGoalAnimManager::Instance())
            flights->CreateNonGameCurrencyAnimation(reward.type, animationPos, kFlightSeconds, kFlightGap,
                                                    kFlyingIcons);
        data::SaveManager::AddMoneyTypeCount(reward.type, reward.amount);
        Quorvex::Analytics::AnalyticsBroadcaster::LogEarnVirtualCurrency(
            "Mission", achievement.id, data::EnumName(reward.type), static_cast<float>(reward.amount));
        Quorvex::Analytics::AnalyticsBroadcaster::LogCustomEvent("Mission_Collected", achievement.id, kEventValue);
    }
    const auto& slots = manager.Missions().achievements;
    // Comes after the manager's ClaimReward, which needs to find the id still in its slot.
    for (size_t slot = 0; slot < slots.size(); ++slot)
        if (slots[slot].id == achievement.id) manager.StartWaiting(static_cast<int>(slot));
    // Taken after StartWaiting, so it holds the empty mission with the new start time for the look
    // and the countdown below.
    const Achievement waiting = manager.Missions().achievements[static_cast<size_t>(index)];
    ChangeButtonVisual(waiting);
    SetShown(claimButton ? &claimButton->GetObject() : nullptr, false);
    if (claimInactive)
        if (auto* text = claimInactive->Find<engine::Text>("Text")) text->SetText("-");
    if (refreshButton) refreshButton->SetInteractable(false);
    StartWaitCountDown(waiting.achievementTime);
}

void MissionRowUI::ShowCountDown(bool shown) {
    if (!countDownTimer) return;
    // A timer whose end has passed stays hidden even on a waiting row.
    countDownTimer->GetObject().SetActive(shown && countDownTimer->endTime > engine::Clock::Now());
}

void MissionRowUI::StartWaitCountDown(int64_t from) {
    if (!countDownTimer) return;
    if (MissionManager::WaitIsOver(from)) {
        countDownTimer->GetObject().SetActive(false);
        return;
    }
    // A slot emptied on Monday at 10:00 counts down to Tuesday at 10:00.
    countDownTimer->SetEndDate(engine::Date::FromBinary(from).AddMinutes(MissionManager::MissionTime));
    countDownTimer->AddOnCountDownFinishAction([this] { OnWaitOver(); });
    countDownTimer->GetObject().SetActive(true);
    countDownTimer->StartTimer();
}

// At the very end of the wait it is not yet over; a frame later it is, so the screen's rebuild
// draws the new mission instead of starting a countdown of nothing again.
void MissionRowUI::OnWaitOver() {
    // Run by the screen and not by the row, because the rebuild destroys the row.
    if (missionMenu) missionMenu->StartRoutine(WaitOverNextFrame());
}

engine::Routine MissionRowUI::WaitOverNextFrame() {
    // Both are copied before the pause; after it the row may be gone and its fields must not be
    // touched.
    engine::Ref<MissionMenuUI> menu = missionMenu;
    const int slot = index;
    co_await engine::NextFrame();
    auto* missions = MissionManager::Instance();
    if (!menu || !missions) co_return;
    missions->EndWaiting(slot);
    // A closed screen needs no rebuild, as Show builds the rows anew.
    if (menu->GetObject().ActiveInHierarchy()) {
        menu->RemoveContainers();
        menu->FillContainers();
    }
}

// The warning's video offer refreshes the slot; going back from the warning shows the mission
// screen again, which rebuilds its rows.
void MissionRowUI::RefreshButton(int slot) {
    auto* warnings = shell::WarningPopupManager::Instance();
    if (!warnings) return;
    engine::Ref<shell::MenuSystem> menuStack(GetObject().FindInParents<shell::MenuSystem>());
    // The callback holds the slot and the menu stack but not the row, which may be destroyed while
    // the warning is open.
    warnings->ShowWarningByName(kWatchVideoWindow, AdsManager::ShowAdSourceType::RefreshMission, [slot, menuStack] {
        auto* missions = MissionManager::Instance();
        if (!missions) return;
        // Done before GoBack, so the screen that comes back is built with the new mission.
        missions->RefreshTheMission(slot);
        if (menuStack) menuStack->GoBack();
        // Slots count from 0 here, so the first one reports "Group_0" although its group file ends
        // in 1.
        Quorvex::Analytics::AnalyticsBroadcaster::LogCustomEvent("Mission_Refreshed", fmt::format("Group_{}", slot),
                                                                 kEventValue);
    });
}

}  // namespace meta

/*
 * Builds the missions screen from the manager's slots and turns claims into points on the gift
 * track. Show refills empty slots, draws the track and rebuilds the rows; while the screen is
 * enabled, a claim reaches MoveProgressBar through OnClaimNotifier. A point that reaches a gift
 * sets pendingGift and starts the gift's fill, and the fill's end calls GiveReward. GiveReward and
 * OnDisable share pendingGift as their guard: whichever comes first clears it, and the other then
 * does nothing for that gift.
 */
#include "MissionMenuUI.h"

#include <algorithm>

#include "MissionGift.h"
#include "MissionManager.h"
#include "MissionRowUI.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/common/CommonDataManager.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "meta/rewards/PrizeList.h"
#include "meta/rewards/RewardPopup.h"
#include "shell/menus/MenuSystem.h"
#include "shell/toolkit/QuorvexLerpLikePro.h"

namespace meta {

ENGINE_TYPE(MissionMenuUI);

namespace {

// The cast comes before the division; as integers, 3 of 21 would give 0 instead of about 0.14.
float Share(int points) {
    return static_cast<float>(points) / MissionMenuUI::totalWeeklyMissionPoint;
}

void Report(const data::CurrencyReward& reward) {
    Quorvex::Analytics::AnalyticsBroadcaster::LogEarnVirtualCurrency(
        "RewardPopUp", "Mission", data::EnumName(reward.type), static_cast<float>(reward.amount));
}

}  // namespace

void MissionMenuUI::Describe(engine::Fields<MissionMenuUI>& fields) {
    fields.Inherit<shell::PopUpMenu>();
    fields("claimContainer", &MissionMenuUI::claimContainer)(
        "achievementContainer", &MissionMenuUI::achievementContainer)("progressFillBar",
                                                                      &MissionMenuUI::progressFillBar)(
        "NoInternetConnection", &MissionMenuUI::NoInternetConnection)("missionRowPrefab",
                                                                      &MissionMenuUI::missionRowPrefab);
}

void MissionMenuUI::Awake() {
    PopUpMenu::Awake();
    missionManager = MissionManager::Instance();
    // Gift i takes giftPoints[i], so the gifts must be found in the order of their points.
    for (auto* gift : GetObject().FindAllInChildren<MissionGift>(true)) giftArray.emplace_back(gift);
    menuSystem = GetObject().FindInParents<shell::MenuSystem>();
}

void MissionMenuUI::OnEnable() {
    PopUpMenu::OnEnable();
    // The id is kept because OnDisable must remove the listener; left in place, it would count a
    // claim twice after the next showing.
    if (auto* missions = Missions())
        claimListener = missions->OnClaimNotifier.Add(
            [this](const data::Achievement& claimed) { MoveProgressBar(claimed); }, LifeFlag());
}

void MissionMenuUI::OnDisable() {
    PopUpMenu::OnDisable();
    auto* missions = Missions();
    if (!missions) return;
    missions->OnClaimNotifier.Remove(claimListener);
    if (pendingGift > 0) {
        // Closed before the gift's fill ended: the gift is granted all the same.
        const data::CurrencyReward reward = [this] {
            auto& common = data::CommonDataManager::Instance;
            return common && common->possibleRewardList
                       ? common->possibleRewardList->SelectRandomReward(pendingGift / kGiftMultiplierDivisor)
                       : data::CurrencyReward();
        }();
        // Cleared here, so a fill that still ends later finds no match in GiveReward and pays
        // nothing more.
        pendingGift = 0;
        if (reward.isUnlimited)
            data::SaveManager::ExtendUnlimitedMoneyExpireDate(reward.type, reward.amount);
        else
            data::SaveManager::AddMoneyTypeCount(reward.type, reward.amount);
        Report(reward);
    }
    auto& list = missions->Missions();
    // A track filled during this showing stays visibly full; closing the screen starts it over.
    if (list.missionWeeklyProgress == totalWeeklyMissionPoint) {
        list.missionWeeklyProgress = 0;
        missions->SaveMissions();
    }
}

void MissionMenuUI::Show(float fade, shell::TransitionDirection direction, Callback callback) {
    if (auto* missions = Missions()) missions->CheckAndFillMissionList();
    PopUpMenu::Show(fade, direction, std::move(callback));
    DrawTrack();
    RemoveContainers();
    FillContainers();
}

void MissionMenuUI::DrawTrack() {
    const auto* missions = Missions();
    const int points = missions ? missions->Missions().missionWeeklyProgress : 0;
    if (progressFillBar) progressFillBar->SetFillAmount(Share(points));
    for (size_t i = 0; i < giftArray.size() && i < giftPoints.size(); ++i) {
        auto& gift = giftArray[i];
        if (!gift) continue;
        gift->SetPoints(giftPoints[i]);
        // Gifts already passed open without payment, which belongs to the claim that reached them:
        // at 10 points the gifts at 3 and 9 are open, those at 15 and 21 closed.
        if (giftPoints[i] <= points)
            gift->CompleteMissionAndGiveReward(false, giftPoints[i]);
        else
            gift->Reset();
    }
}

void MissionMenuUI::RemoveContainers() {
    for (auto& container : {claimContainer, achievementContainer}) {
        if (!container) continue;
        for (size_t i = 0; i < container->ChildCount(); ++i) engine::Destroy(container->Child(i));
    }
}

void MissionMenuUI::FillContainers() {
    if (NoInternetConnection) NoInternetConnection->GetObject().SetActive(false);
    auto* missions = Missions();
    if (!missions || !achievementContainer) return;
    missions->CheckAndFillMissionList();
    // A copy, so the rows are built from one state of the slots even if the list changes
    // meanwhile.
    const auto slots = missions->Missions().achievements;
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto& slot = slots[i];
        const bool waiting = slot.IsEmpty();
        // A claimed mission gets no row; its slot shows again as a waiting row once StartWaiting
        // has emptied it.
        if (!waiting && slot.status == data::Achievement::Status::CLAIMED) continue;
        CreateNewRow(slot, *achievementContainer, static_cast<int>(i), waiting);
    }
}

void MissionMenuUI::CreateNewRow(const data::Achievement& achievement, engine::Object& container,
                                 int indexOfAchievement, bool isTimerOn) {
    const engine::Template* source = engine::SceneFiles::LoadTemplate(missionRowPrefab.value);
    if (!source) {
        engine::Log::Error("MissionMenuUI: no row template " + missionRowPrefab.value);
        return;
    }
    engine::Object& row = engine::SceneFiles::Instantiate(*source, container);
    row.SetName("Mission" + std::to_string(indexOfAchievement + 1));
    row.SetActive(true);
    auto* ui = row.Get<MissionRowUI>();
    if (!ui) return;
    // Comes before ShowCountDown, which reads the end time that SetAchievement gives the timer of
    // a waiting slot. Missions() must not be null here; FillContainers has checked it.
    ui->SetAchievement(achievement, *Missions(), indexOfAchievement);
    ui->ChangeButtonVisual(achievement);
    ui->ShowCountDown(isTimerOn);
}

std::string MissionMenuUI::GetMessage(const std::string& messageKey) const {
    return engine::Localization::FixRightToLeft(engine::Localization::Translate(messageKey));
}

void MissionMenuUI::MoveProgressBar(const data::Achievement&) {
    auto* missions = Missions();
    if (!missions) return;
    auto& list = missions->Missions();
    // The claim after a full track clears it and adds no point itself.
    if (list.missionWeeklyProgress >= totalWeeklyMissionPoint) {
        list.missionWeeklyProgress = 0;
        missions->SaveMissions();
        DrawTrack();
        return;
    }
    // From 8 points a claim gives 9: the bar heads for 9/21, about 0.43, and the second gift
    // starts to fill.
    const int points = ++list.missionWeeklyProgress;
    missions->SaveMissions();
    StartRoutine(ProgressCorotouine(Share(points)));
    for (size_t i = 0; i < giftArray.size() && i < giftPoints.size(); ++i) {
        if (giftPoints[i] != points || !giftArray[i]) continue;
        // Set before the gift starts, since a gift without an image can ask for its payout right
        // away.
        pendingGift = points;
        giftArray[i]->CompleteMissionAndGiveReward(true, points);
    }
}

engine::Routine MissionMenuUI::ProgressCorotouine(float incrementTo) {
    if (!progressFillBar) co_return;
    engine::Ref<engine::Image> bar = progressFillBar;
    shell::QuorvexLerpLikePro::FloatAction set = [bar](float value) {
        if (bar) bar->SetFillAmount(value);
    };
    // Starts from the fill shown at this moment, so the bar does not jump.
    co_await shell::QuorvexLerpLikePro::LerpIEnumerator(kFillSeconds, bar->fillAmount, incrementTo, set, 0);
}

void MissionMenuUI::GiveReward(int points) {
    if (pendingGift != points) return;
    pendingGift = 0;
    auto& common = data::CommonDataManager::Instance;
    if (!common || !common->possibleRewardList || !menuSystem) return;
    // Whole division turns the points into the argument: 3 gives 0, 9 gives 1, 15 gives 3 and 21
    // gives 4.
    const data::CurrencyReward reward = common->possibleRewardList->SelectRandomReward(points / kGiftMultiplierDivisor);
    auto* screen = menuSystem->GetScreen(RewardPopup::kScreenName);
    auto* popup = screen ? screen->GetObject().Get<RewardPopup>() : nullptr;
    if (popup) {
        menuSystem->ShowScreen(screen, shell::MenuSystem::kDefaultFade, nullptr);
        popup->GiveReward(reward);
    } else {
        // Without the popup the reward goes straight into the save.
        data::SaveManager::AddMoneyTypeCount(reward.type, reward.amount);
    }
    Report(reward);
}

}  // namespace meta

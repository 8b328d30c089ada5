/*
 * Keeps the saved gift inbox in step with the cloud and pays claimed gifts. Loading the main menu
 * with a signed-in player starts a pull, whose gifts MergeReceived stores and announces. A claim
 * goes from ClaimAndGrant through DeleteReward to the cloud; the answer first updates the inbox,
 * then pays through Grant, and last reaches the caller.
 */
#include "RewardsManager.h"

#include "SocialGate.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "meta/rewards/RewardPopup.h"
#include "shell/menus/MenuSystem.h"

namespace online {

ENGINE_TYPE(RewardsManager);

namespace {

using data::SaveManager;
using Quorvex::Analytics::AnalyticsBroadcaster;

constexpr const char* kGiftTermPrefix = "Gift_";
constexpr const char* kEarnCategory = "RewardPopUp";

// The reward popup of the scene open now, with its menu stack; none once the scene is gone.
std::pair<shell::MenuSystem*, shell::MenuScreen*> RewardPopupScreen() {
    auto* scene = engine::Scenes::Active();
    auto* menus = scene ? scene->Root().FindInChildren<shell::MenuSystem>(true) : nullptr;
    auto* screen = menus ? menus->GetScreen(meta::RewardPopup::kScreenName) : nullptr;
    return {menus, screen};
}

// Goes through the popup when the open scene has one, and otherwise writes to the save directly,
// so the gift is paid without it too. An unlimited reward extends an expiry date there instead of
// adding to a count.
void Grant(const data::CurrencyReward& reward, const std::string& messageKey) {
    const auto [menus, screen] = RewardPopupScreen();
    auto* popup = screen ? screen->GetObject().Get<meta::RewardPopup>() : nullptr;
    if (popup) {
        menus->ShowScreen(screen, shell::MenuSystem::kDefaultFade, nullptr);
        popup->GiveReward(reward);
    } else if (reward.isUnlimited) {
        SaveManager::ExtendUnlimitedMoneyExpireDate(reward.type, reward.amount);
    } else {
        SaveManager::AddMoneyTypeCount(reward.type, reward.amount);
    }
    AnalyticsBroadcaster::LogEarnVirtualCurrency(kEarnCategory, messageKey, data::EnumName(reward.type),
                                                 static_cast<float>(reward.amount));
    AnalyticsBroadcaster::LogCustomEvent("Claim_Gift", messageKey, 1);
}

}  // namespace

void RewardsManager::Describe(engine::Fields<RewardsManager>& fields) {
    fields.Call("PullRewardsData", &RewardsManager::PullRewardsData);
}

void RewardsManager::Awake() {
    // A second copy leaves before it subscribes, which is why OnDestroy has nothing to undo for
    // it.
    if (Instance && Instance.Get() != this) {
        engine::Destroy(GetObject());
        return;
    }
    Instance = this;
    engine::Scenes::KeepAcrossLoads(GetObject());
    // The saved inbox is loaded before subscribing to scene loads, so the first report already
    // carries it.
    rewardsData =
        SaveManager::GetTheObject<data::GiftRewardInbox>(SaveManager::kRewardsData).value_or(data::GiftRewardInbox{});
    engine::Scenes::OnLoaded.Add(this, &RewardsManager::OnSceneLoaded);
    SaveManager::OnSaveDeleted.Add(this, &RewardsManager::OnSaveDeleted);
}

void RewardsManager::OnDestroy() {
    if (Instance.Get() != this) return;
    engine::Scenes::OnLoaded.Remove(this, &RewardsManager::OnSceneLoaded);
    SaveManager::OnSaveDeleted.Remove(this, &RewardsManager::OnSaveDeleted);
}

// In the main menu a signed-in player's listeners are told once the pull brings gifts; in other
// cases a non-empty local copy is reported at once.
void RewardsManager::OnSceneLoaded(engine::Scene& scene) {
    if (scene.Name().find(kMainMenuScene) != std::string::npos && SaveManager::HasSignedIn())
        PullRewardsData();
    else if (!rewardsData.Empty())
        OnRewardsDataChange.Raise(rewardsData);
}

void RewardsManager::OnSaveDeleted() {
    rewardsData = data::GiftRewardInbox{};
}

void RewardsManager::Save() const {
    SaveManager::SaveTheObject(SaveManager::kRewardsData, rewardsData);
}

void RewardsManager::PullRewardsData() {
    if (!FriendsFeatureEnabled()) return;
    if (NoAuthenticatedUser())
        return engine::Log::Info("RewardsManager - Could not connect to remote. (No authenticated user.)");
    if (!SaveManager::HasStorageService()) return;
    engine::Log::Info("RewardsManager - Start retrieve rewards data.");
    SaveManager::GetStorageService().RetrieveRewardsData([this, life = LifeFlag()](CloudRead<GiftMap> read) {
        if (!life->alive) return;
        engine::Log::Info("RewardsManager - Data Retrieved.");
        // A failed read and an empty one end alike: inbox unchanged, no save and no report.
        if (!read.value || read.value->empty()) return;
        engine::Log::Info("RewardsManager - Retrieved list not null.");
        MergeReceived(*read.value);
    });
}

// Received gifts overwrite local ones of the same key, and local ones not received stay: {a, b}
// merged with {b, c} gives {a, b, c}, with b from the cloud. Saving comes before the report, so
// listeners run after the inbox is stored.
void RewardsManager::MergeReceived(const GiftMap& received) {
    if (!rewardsData.Empty()) {
        engine::Log::Info("RewardsManager - Change values of current rewards and save.");
        for (const auto& [key, gift] : received) rewardsData[key] = gift;
    } else {
        engine::Log::Info("RewardsManager - Create rewards and save.");
        rewardsData = data::GiftRewardInbox{};
        for (const auto& [key, gift] : received) rewardsData.Add(key, gift);
    }
    Save();
    OnRewardsDataChange.Raise(rewardsData);
}

void RewardsManager::Forget(const std::string& timestamp) {
    rewardsData.Remove(timestamp);
    Save();
}

// The callback is called untested on each path, so it must not be empty. It gets true only when
// this call removed the gift.
void RewardsManager::DeleteReward(const std::string& timestamp, OnClaimComplete onClaimComplete) {
    if (NoAuthenticatedUser()) {
        engine::Log::Info("RewardsManager - Could not claim Rewards. (No authenticated user.)");
        return onClaimComplete(false);
    }
    if (!SaveManager::HasStorageService()) {
        engine::Log::Info("RewardsManager - No Storage Service instance.");
        return onClaimComplete(false);
    }
    engine::Log::Info("RewardsManager - Start decrease transaction");
    SaveManager::GetStorageService().DeleteOnRewardsData(
        timestamp,
        [this, life = LifeFlag(), timestamp, onClaimComplete = std::move(onClaimComplete)](RemoveOutcome outcome) {
            const bool removed = outcome == RemoveOutcome::Removed;
            engine::Log::Info(std::string("RewardsManager - End decrease transaction. Condition: ") +
                              (removed ? "True" : "False"));
            // Only the inbox update needs the manager alive; the callback runs regardless. The
            // update has to come first, as RewardRow looks the gift up there to read a false
            // answer.
            if (life->alive && outcome != RemoveOutcome::Failed) {
                if (removed) engine::Log::Info("RewardsManager - Delete values on remote.");
                // A gift already gone from the cloud was taken elsewhere: it leaves this inbox too.
                Forget(timestamp);
            }
            onClaimComplete(removed);
        });
}

void RewardsManager::ClaimAndGrant(const std::string& timestamp, const data::CurrencyReward& reward,
                                   std::function<void(bool)> onClaimComplete) {
    const auto* gift = rewardsData.Find(timestamp);
    // The key is built before the removal, because DeleteReward drops the gift from the inbox
    // before calling back.
    const std::string messageKey = kGiftTermPrefix + (gift ? gift->type : std::string());
    // Nothing of the manager is captured, so the payment does not depend on it still being there.
    DeleteReward(timestamp, [reward, messageKey, onClaimComplete = std::move(onClaimComplete)](bool removed) {
        if (removed) Grant(reward, messageKey);
        if (onClaimComplete) onClaimComplete(removed);
    });
}

}  // namespace online

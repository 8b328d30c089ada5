#pragma once
// The gift inbox: a local copy of the gifts waiting in the cloud for the player, refreshed from
// it, and the claim that takes a gift from the cloud before it pays.

#include <functional>
#include <string>

#include "data/records/GiftRewardData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "online/storage/IStorageService.h"

namespace engine {
class Scene;
}

namespace online {

// One per run, kept across scene loads (a later copy destroys its own object). The inbox is saved
// under "rewardsData" at each change and emptied when the save is wiped, so it never passes from
// one account to the next. A gift pays only when this device's removal took it from the cloud:
// a gift another device has already taken is dropped here and pays nothing.
class RewardsManager : public engine::Component {
public:
    using DelegateOnRewardsDataPull = engine::Event<const data::GiftRewardInbox&>;
    // What a claim's removal came to: paid (removed here), gone (already taken) or failed.
    using OnClaimComplete = std::function<void(bool)>;

    static inline engine::Ref<RewardsManager> Instance;
    static inline DelegateOnRewardsDataPull OnRewardsDataChange;
    static constexpr const char* kMainMenuScene = "MainMenu";

    static void Describe(engine::Fields<RewardsManager>& fields);

    const data::GiftRewardInbox& RewardsData() const { return rewardsData; }

    void PullRewardsData();
    void DeleteReward(const std::string& timestamp, OnClaimComplete onClaimComplete);
    // Does nothing; kept for the inbox's listeners.
    void CheckRewards(const data::GiftRewardInbox&) {}
    // Merges received gifts into the inbox, saves it and tells the listeners.
    void MergeReceived(const GiftMap& received);

    // Claims a gift and, once the cloud has let it go, grants it through the reward popup of the
    // scene then open. Lives here, not on the row, so that a claim outlives its row and scene.
    void ClaimAndGrant(const std::string& timestamp, const data::CurrencyReward& reward,
                       std::function<void(bool)> onClaimComplete);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(engine::Scene& scene);
    void OnSaveDeleted();
    void Save() const;
    void Forget(const std::string& timestamp);

    data::GiftRewardInbox rewardsData;
};

}  // namespace online

#pragma once
// The invite-and-gift tab: the referral prize with the button that shares the invitation link,
// and one row per gift of the inbox.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/records/GiftRewardData.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneFiles.h"

namespace engine {
class Text;
}

namespace online {

class RewardRow;

// Rows are added for gifts not shown before and stay, claimed or not, while the tab lives; a gift
// that yields no row is remembered too and never tried again.
class InviteMenu : public engine::Component {
public:
    static constexpr int kDefaultReferRewardDiamond = 5;
    static constexpr float kRowGap = 25;
    static constexpr const char* kSystemSender = "system";
    static constexpr const char* kSystemName = "The System";
    static constexpr const char* kUnknownFriendName = "A Friend";
    static inline InviteMenu* Instance = nullptr;

    static void Describe(engine::Fields<InviteMenu>& fields);

    void CreateRewards(const data::GiftRewardInbox& list);
    RewardRow* CreateNewRow(const engine::Template& rewardTemplate, const data::GiftRewardData* gift,
                            const std::string& timestamp);
    void InviteFriends();
    void ShareInvite(const std::string& url);
    void CreateInvite(const std::string& title, const std::string& subject, const std::string& text);
    void SetHeaderMoneyDetails();
    static void SetBonus(std::optional<std::vector<int>>& bonus, const std::vector<int>& bonusPar);

    // The name a gift's row shows for its sender.
    static std::string SenderName(const std::string& ftuid);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::TemplateName rewardRow;
    engine::Ref<engine::Object> rewardContainer;
    engine::Ref<engine::Object> noFriendRewardArea;
    std::map<std::string, engine::Ref<RewardRow>> createdRewards;
    engine::Ref<engine::Text> headlineText;
    engine::Ref<engine::Object> coinArea;
    engine::Ref<engine::Object> diamondArea;
    int referRewardDiamond = kDefaultReferRewardDiamond;
};

}  // namespace online

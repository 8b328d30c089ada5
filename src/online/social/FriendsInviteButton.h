#pragma once
// The badge of the social button and of the gift tab: how many gifts wait.

#include "data/records/GiftRewardData.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace online {

// Sits on the badge object of a social button, active in the scene, and hides until the inbox
// first reports. A report shows it for a signed-in player with a cloud store, and the gift tab's
// badge with the count when gifts wait.
class FriendsInviteButton : public engine::Component {
public:
    static constexpr const char* kTabBadgePath =
        "MenuCanvas/ProfileInviteAndGift/ButtonHolder/GiftTabButton/NotificationParentObjectforTab";

    static void Describe(engine::Fields<FriendsInviteButton>&) {}

    void GetNotification(const data::GiftRewardInbox& map);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Object> NotificationParentObjectTab;
};

}  // namespace online

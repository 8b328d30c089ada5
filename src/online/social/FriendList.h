#pragma once
// The friends panel of the social screen: one row per friend who plays, filled once per screen.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneFiles.h"

namespace online {

class FriendMap;

// Takes the friend manager's live map the first time it is filled; friends found later show
// when the screen is built again.
class FriendList : public engine::Component {
public:
    static constexpr int kDefaultSendGiftMinutes = 1440;
    static constexpr float kRowGap = 25;
    static constexpr size_t kRowsWithoutArrows = 3;

    static void Describe(engine::Fields<FriendList>& fields);

    void SetUI();

private:
    engine::Ref<engine::Object> arrows;
    engine::TemplateName friendButton;
    engine::Ref<engine::Object> rewardRowPanel;
    int SendGiftTime = kDefaultSendGiftMinutes;
    std::shared_ptr<FriendMap> friendDataDict;
};

}  // namespace online

#pragma once
// The badge of the main menu's mission button: how many missions wait to be claimed.

#include <vector>

#include "data/records/MissionList.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Text;
}  // namespace engine

namespace meta {

class MissionManager;

// Shows the count on the button and on the window's mission tab, "9+" from ten on.
class MissionIcon : public engine::Component {
public:
    static constexpr int kMostShown = 9;
    static constexpr const char* kTabBadge = "MainMenu/MenuCanvas/GeneralAndMission/NewMissionTab/NotificationMission";

    static void Describe(engine::Fields<MissionIcon>&) {}

    void Refresh();
    static std::string BadgeText(int count);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Object> notificationHolderAtTab;
    engine::Ref<engine::Object> notificationObject;
    engine::Ref<MissionManager> achievementManager;
};

}  // namespace meta

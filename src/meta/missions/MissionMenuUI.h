#pragma once
// The missions screen: a row per slot, and the track of 21 points with its four gifts.

#include <array>
#include <string>
#include <vector>

#include "data/records/MissionList.h"
#include "engine/core/Fields.h"
#include "shell/menus/PopUpMenu.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace shell {
class MenuSystem;
}  // namespace shell

namespace meta {

class MissionGift;
class MissionManager;

// The popup of the "GeneralAndMission" window. Rows, bar and gifts are rebuilt at every showing,
// going back from a popup above included. A gift reached by a claim is granted once: after its
// fill, or at once when the screen closes first.
class MissionMenuUI : public shell::PopUpMenu {
public:
    static constexpr int totalWeeklyMissionPoint = 21;
    static constexpr std::array<int, 4> giftPoints{3, 9, 15, 21};
    static constexpr float kFillSeconds = 1.0f;
    static constexpr int kGiftMultiplierDivisor = 5;

    static void Describe(engine::Fields<MissionMenuUI>& fields);

    void Show(float fade, shell::TransitionDirection direction, Callback callback) override;

    void GiveReward(int points);
    void MoveProgressBar(const data::Achievement& achievement);
    void RemoveContainers();
    void FillContainers();
    void CreateNewRow(const data::Achievement& achievement, engine::Object& container, int indexOfAchievement,
                      bool isTimerOn);
    std::string GetMessage(const std::string& messageKey) const;

    MissionManager* Missions() const { return missionManager.Get(); }
    shell::MenuSystem* Menus() const { return menuSystem.Get(); }
    bool HasPendingGift() const { return pendingGift > 0; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ProgressCorotouine(float incrementTo);
    void DrawTrack();

    engine::Ref<engine::Object> claimContainer;
    engine::Ref<engine::Object> achievementContainer;
    engine::Ref<engine::Image> progressFillBar;
    engine::Ref<engine::Text> NoInternetConnection;
    engine::TemplateName missionRowPrefab;
    engine::Ref<MissionManager> missionManager;
    std::vector<engine::Ref<MissionGift>> giftArray;
    engine::Ref<shell::MenuSystem> menuSystem;
    int claimListener = 0;
    // The points of a gift reached but not yet granted.
    int pendingGift = 0;
};

}  // namespace meta

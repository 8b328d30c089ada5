#pragma once
// One row of the missions screen: a mission with its progress and claim, or a slot's wait.

#include "data/records/MissionList.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace shell {
class CountDownTimer;
class PriceInfoArea;
}  // namespace shell

namespace meta {

class MissionManager;
class MissionMenuUI;

// Made from the row template by the missions screen and rebuilt at each showing. A finished
// mission is claimed once: the claim button locks at the tap.
class MissionRowUI : public engine::Component {
public:
    static constexpr int kFlyingIcons = 4;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kFlightGap = 0.1f;
    static constexpr float kLowestBarAlpha = 0.5f;
    static constexpr const char* kWaitTerm = "WaitForMission";
    static constexpr const char* kGeneralTerm = "General";

    static void Describe(engine::Fields<MissionRowUI>& fields);

    void SetAchievement(const data::Achievement& achievement, MissionManager& manager, int indexOfAchievement);
    void SetInfo(const data::Achievement& achievement);
    void SetButton(const data::Achievement& achievement, MissionManager& manager);
    void ChangeButtonVisual(const data::Achievement& achievement);
    void SetClaimButton(const data::Achievement& achievement, MissionManager& manager);
    void ClaimReward(const data::Achievement& achievement, MissionManager& manager, glm::vec3 animationPos);
    void RefreshButton(int slot);
    void ShowCountDown(bool shown);
    // The label of a mission's key: its map's name, or "General".
    static std::string MapLabelTerm(const std::string& key);

protected:
    void Awake() override;

private:
    void StartWaitCountDown(int64_t from);
    void OnWaitOver();
    engine::Routine WaitOverNextFrame();
    void SetShown(engine::Object* object, bool shown) const;

    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> waitForNewMission;
    engine::Ref<engine::Text> MapNameText;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<shell::PriceInfoArea> priceInfo1;
    engine::Ref<engine::Object> buttonContainer;
    engine::Ref<shell::CountDownTimer> countDownTimer;
    engine::SpriteName greenButton;
    engine::SpriteName grayButton;
    engine::Ref<engine::Button> refreshButton;
    engine::Ref<engine::Object> claimActive;
    engine::Ref<engine::Object> claimInactive;
    engine::Ref<engine::Text> claimInactiveText;
    engine::Ref<engine::Image> claimBarFill;
    engine::Ref<MissionMenuUI> missionMenu;
    engine::Ref<engine::Button> removeTimerButton;
    int index = 0;
};

}  // namespace meta

#pragma once
// The map album: four progress bars per map, whose full bars earn the map's badges.

#include <memory>
#include <string>
#include <vector>

#include "data/records/BadgeDataList.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "shell/buttons/ButtonType.h"
#include "shell/buttons/ToggleType.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace data {
class DataManager;
struct UpgradableObject;
}  // namespace data

namespace shell {
class MenuSystem;
}  // namespace shell

namespace meta {
class RewardPopup;
}  // namespace meta

namespace world {

enum class MapProgressType {
    ItemUpgradeProgress,
    SlotUpgradeProgress,
    StarCompletionProgress,
    InteriorUpgradeProgress
};

struct MapProgressBadgeSprites {
    engine::SpriteName mapSprite;
    engine::SpriteName mapBadgeSprite;
    static void Describe(engine::Fields<MapProgressBadgeSprites>& fields) {
        fields("mapSprite", &MapProgressBadgeSprites::mapSprite)("mapBadgeSprite",
                                                                 &MapProgressBadgeSprites::mapBadgeSprite);
    }
};

struct MapProgressBadgeContainer {
    int mapID = 0;
    MapProgressBadgeSprites mapProgressBadges;
    static void Describe(engine::Fields<MapProgressBadgeContainer>& fields) {
        fields("mapID", &MapProgressBadgeContainer::mapID)("mapProgressBadges",
                                                           &MapProgressBadgeContainer::mapProgressBadges);
    }
};

// The pictures of each map's album page: "Data/Common/MapProgressBadgeList".
struct MapProgressBadgeList {
    static constexpr const char* kPath = "Data/Common/MapProgressBadgeList";
    std::vector<MapProgressBadgeContainer> badgeContainers;
    // Null for a map without pictures.
    const MapProgressBadgeSprites* GetMapBadgeSprites(int mapID) const;
    static void Describe(engine::Fields<MapProgressBadgeList>& fields) {
        fields("badgeContainers", &MapProgressBadgeList::badgeContainers);
    }
};

// One bar's figures: its headline, how far and how far to go.
struct MapInfoProgressValues {
    std::string headlineString;
    int currentValue = 0;
    int totalValue = 0;
};

// One progress bar with the map's badge, dimmed until the bar is first shown full.
class MapProgress : public engine::Component {
public:
    static constexpr float kDimmed = 0.5f;

    static void Describe(engine::Fields<MapProgress>& fields);

    void SetProgressInfo(int mapIDToSet, const std::string& progressHeadlineToSet, int currentNumberToSet,
                         int totalNumberToSet, const engine::SpriteName& spriteToSet);
    void ProgressStatus(int current, int total);
    float GetFillAmount() const;
    engine::Button* GetClaimRewardButton() const { return claimRewardButton.Get(); }
    int MapID() const { return mapID; }
    MapProgressType Type() const { return mapProgressType; }
    // A badge's reward; nothing in the game starts it.
    engine::Routine RewardIfProgressFinished(std::function<engine::Routine()> routineToCheck,
                                             std::function<engine::Routine()> afterRoutine);
    void RewardIfProgressFinishedRoutine();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<shell::MenuSystem> menuSystem;
    engine::Ref<meta::RewardPopup> rewardPopup;
    MapProgressType mapProgressType = MapProgressType::ItemUpgradeProgress;
    engine::Ref<engine::Text> progressHeadline;
    int mapID = 0;
    int currentNumber = 0;
    int totalNumber = 0;
    engine::Ref<engine::CanvasGroup> badgeCanvasGroup;
    engine::Ref<engine::Image> mapImage;
    engine::Ref<engine::Button> claimRewardButton;
    engine::Ref<engine::Object> completedIconObject;
    engine::Ref<engine::Object> giftImageIconObject;
    engine::Ref<engine::Image> barFill;
    engine::Ref<engine::Text> barText;
    data::BadgeDataList badgeDataList;
};

// The badge picture and its progress rings.
class MapProgressBadge : public engine::Component {
public:
    static void Describe(engine::Fields<MapProgressBadge>& fields);
    void SetBadgeIcon(const engine::SpriteName& sprite);
    void SetBadgeProgressFillAmount(int imageIndex, float amount);

private:
    std::vector<engine::Ref<engine::Image>> badgeProgressImages;
    engine::Ref<engine::Image> mapBadgeIcon;
};

// The cheer of a badge earned; nothing in the game plays it.
class BadgeAnimController : public engine::Component {
public:
    static void Describe(engine::Fields<BadgeAnimController>& fields);
    engine::Image* GetGreenFillBar() const { return greenFillBar.Get(); }
    engine::Object* GetMapIconTransform() const { return mapIconTransform.Get(); }
    engine::Routine AnimationRoutine();

private:
    engine::Ref<engine::Image> greenFillBar;
    engine::Ref<engine::Object> mapIconTransform;
    engine::Ref<engine::Object> cheerParticle;
};

// The album popup "MapProgressAlbumPopUp": the chosen map's four bars under its picture and name.
class MapProgressManager : public engine::Component {
public:
    static constexpr const char* kScreenName = "MapProgressAlbumPopUp";
    static constexpr float kFadeOut = 0.3f;
    static constexpr float kFadeInDelay = 0.5f;
    static constexpr float kFadeIn = 0.25f;

    static void Describe(engine::Fields<MapProgressManager>&) {}

    void SetUpProgressDataWithAnim();
    void SetUpProgressData();
    void SetEachProgress(data::DataManager& dataManager);
    // The figures of one bar of a map; a row whose thing has no saved level counts as not upgraded.
    static MapInfoProgressValues GetProgressValues(const data::DataManager& dataManager, MapProgressType type);
    void SetMapID(int id) { mapID = id; }
    void ResetTheAnim();
    int MapID() const { return mapID; }
    void CloseAlbumWindow();

protected:
    void Awake() override;

private:
    engine::Routine FadeAndSetUp();

    std::shared_ptr<data::DataManager> dataManager;
    engine::Ref<shell::MenuSystem> menuSystem;
    std::vector<engine::Ref<MapProgress>> mapProgresses;
    engine::Ref<MapProgressBadge> mapProgressBadge;
    engine::Ref<engine::CanvasGroup> mainCanvasGroup;
    engine::Ref<engine::Image> mapImage;
    engine::Ref<engine::Text> mapName;
    int mapID = 1;
    // The figures of the bar set up last.
    MapInfoProgressValues mapInfoProgressValues;
    std::shared_ptr<const MapProgressBadgeList> mapProgressBadgeList;
    data::BadgeDataList badgeDataList;
    engine::RoutineHandle fade;
};

namespace MapAlbumNotification {

// The counter on the album button: badges full but not yet seen, over all maps.
class MapAlbumButtonNotifier : public engine::Component {
public:
    static void Describe(engine::Fields<MapAlbumButtonNotifier>&) {}
    static MapAlbumButtonNotifier* Instance() { return instance.Get(); }
    void AddToTotalEarnedBadgeNumber(int addValue);
    int Total() const { return totalEarnedBadgeNumber; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<MapAlbumButtonNotifier> instance;
    engine::Ref<engine::Text> notificationText;
    engine::Ref<engine::Object> notificationParent;
    int totalEarnedBadgeNumber = 0;
};

// The counter on a map's tab.
class MapAlbumNotificationIcon : public engine::Component {
public:
    static void Describe(engine::Fields<MapAlbumNotificationIcon>&) {}
    void SetMapID(int id) { mapID = id; }
    int CurrentValue() const { return currentValue; }
    void SetEveryProgressValue(int mapNumber, data::DataManager& dataManager);
    void SetTheCurrentValueAndText(int value);
    void SetTheNotificationInfoOnUpgradeButtonPress(int mapIDCheck, data::DataManager& data,
                                                    const data::UpgradableObject& thing);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Count(const data::DataManager& dataManager, MapProgressType type);

    engine::Ref<engine::Object> notificationParent;
    engine::Ref<engine::Text> text;
    data::BadgeDataList badgeDataList;
    int mapID = 0;
    int currentValue = 0;
    int upgradeListener = 0;
};

}  // namespace MapAlbumNotification

// A map's tab in the album.
class MapProgressTabToggleButton : public shell::ToggleType {
public:
    static void Describe(engine::Fields<MapProgressTabToggleButton>& fields) {
        fields.Inherit<shell::ToggleType>();
        fields("mapID", &MapProgressTabToggleButton::mapID);
    }
    void ToggleValueChanged(engine::Toggle& changed) override;
    void SetUp();
    // The map's tables are installed and the map is bought.
    static bool IsUsable(int mapID);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int mapID = 1;
    engine::Ref<MapProgressManager> mapProgressManager;
    engine::Ref<MapAlbumNotification::MapAlbumNotificationIcon> notificationIcon;
    engine::Ref<engine::Text> mapTabNameText;
    engine::Color mapTabNameColour;
};

// The main menu's album button.
class MapProgressAlbumButton : public shell::ButtonType {
public:
    static void Describe(engine::Fields<MapProgressAlbumButton>& fields) { fields.Inherit<shell::ButtonType>(); }
    void OnButtonClick(const std::string& tag) override;
};

// The album's close button.
class MapProgressAlbumCloseButton : public shell::ButtonType {
public:
    static void Describe(engine::Fields<MapProgressAlbumCloseButton>& fields) { fields.Inherit<shell::ButtonType>(); }
    void OnButtonClick(const std::string& tag) override;
};

}  // namespace world

ENGINE_ENUM(world::MapProgressType, "ItemUpgradeProgress", "SlotUpgradeProgress", "StarCompletionProgress",
            "InteriorUpgradeProgress");

#pragma once
// One island of the world map: a restaurant's picture with its state, stars and badges.

#include <optional>
#include <string>

#include "data/records/MapInfo.h"
#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "shell/buttons/ButtonType.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace shell {
class MenuSystem;
}  // namespace shell

namespace world {

class MapButtonInitializer;
class MapInfoSetter;
class UnlockedAnimationController;

// Shows whether its map is bought, can be bought (enough stars over all maps), is locked or is
// still being built, and opens the map's level list or the map window when tapped. Its look is
// worked out when it starts and again when the map is bought.
class MapButton : public shell::ButtonType {
public:
    static constexpr int kDoneStarCount = 120;  // forty levels of three stars
    static constexpr int kMapLevelCount = 40;
    static constexpr float kLevelMenuFade = 0.5f;
    static inline const engine::Color32 dark{126, 126, 126, 255};
    static inline const engine::Color32 white{255, 255, 255, 255};

    engine::Ref<MapInfoSetter> mapInfoSetter;
    engine::Ref<shell::MenuSystem> menuSystem;
    engine::Ref<UnlockedAnimationController> unlockAnimation;
    int coinPrice = 0;
    int diamondPrice = 0;
    int totalStarsInGame = 0;
    int mapID = 0;
    engine::SpriteName mapSprite;
    int requiredStarAmount = 0;
    engine::Ref<engine::Text> requiredStarText;
    bool isUnderConstruction = false;
    bool isPurchased = false;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Image> parentImage;
    engine::Ref<MapButtonInitializer> mapIconList;
    std::optional<data::MapInfo> mapInfo;
    engine::Ref<engine::Object> forSaleText;
    engine::Ref<engine::Object> shineButtonEffect;
    engine::Ref<engine::Object> campaignButtonBadge;
    engine::Ref<engine::Object> completedSign;

    static void Describe(engine::Fields<MapButton>& fields);

    bool IsUnderConstruction() const { return isUnderConstruction; }
    void SetIsUnderConstruction(bool value) { isUnderConstruction = value; }
    int MapID() const { return mapID; }
    void SetMapID(int value) { mapID = value; }
    const engine::SpriteName& MapSprite() const { return mapSprite; }
    void SetMapSprite(engine::SpriteName value) { mapSprite = std::move(value); }

    // "Map03" of this island.
    std::string MapIDText() const;
    // The map's place in the unlock order.
    int MapIndex() const;

    // Sets the island's look from the saved state and the stars.
    void IconSetter();
    // The discount badge: hidden when not active, else "x% OFF" for the ratio.
    void SetMapCampaign(bool isActive, float discountRatio);
    // The badge shows while a campaign for this map runs.
    void SetCampaignConditionForButton();
    // Fills the map window for a map.
    void SetMapInfo(int mapID);
    void OnButtonClick(const std::string& tag) override;

protected:
    void Awake() override;
    void Start() override;

private:
    // Ready to play: its content is on the device or ships with the game.
    bool IsReadyToPlay() const;
    void SendPopupActivated(const char* item) const;
    void SetIcon(int kind);
    void ShowStarCounter(bool shown);
    void SetRibbon(const char* sprite);
    void ShowName();
    void SetParentColor(engine::Color32 color);
    void SetInteractable(bool interactable);
    void SetBadgeShown(bool shown);
};

}  // namespace world

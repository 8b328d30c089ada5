#pragma once
// The box beside the upgrade list that shows the chosen thing and buys its next level.

#include <array>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "data/upgrades/UpgradableObject.h"
#include "engine/core/Component.h"
#include "engine/core/Date.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace data {
class DataManager;
}
namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine
namespace shell {
class CountDownTimer;
}

namespace world {

class UpgradeMenu;
class UpgradeObject;

// Shows the thing's picture, what its level gives now and at the next level, and the price of
// that level. Slot and food upgrades take effect at once; an interior upgrade starts a timed
// upgrade whose countdown the box shows, with the diamonds that finish it now. While the menu
// tutorial of the thing's tab points at the upgrade button, that upgrade is free and an interior
// one stands after 3 s, its early finish free as well. Every
// applied upgrade is stored in the map's upgrade record, counted with what was really paid in
// the map record, reported and announced.
class InfoBox : public engine::Component {
public:
    using UpgradeEvent = engine::Event<int, data::DataManager&, const data::UpgradableObject&>;

    // After every applied upgrade: the map, its data and the thing.
    static inline UpgradeEvent onUpgradeEvent;

    static constexpr int maxUpgradeLevel = 4;
    static constexpr int kTutorialUpgradeSeconds = 3;
    // Diamonds to finish a running upgrade: one per started 90 seconds left.
    static constexpr float kSecondsPerDiamond = 90.0f;
    // The term both prices read while a menu tutorial makes the upgrade free.
    static constexpr const char* kFreeText = "FREE";
    // The last level a menu tutorial shows as free: the first of each tab's upgrades (index 0 being
    // the early finish of a decor build).
    static constexpr int kTutorialUpgradeLevel = 1;
    static constexpr float kMostPictureGrowth = 1.3f;

    static void Describe(engine::Fields<InfoBox>& fields);

    UpgradeMenu* UpgradeMenuInParent() const;
    void SetUpgradeMenuInParent(UpgradeMenu* menu);
    bool IsInterior() const { return isInterior; }
    void SetIsInterior(bool interior) { isInterior = interior; }
    UpgradeObject* CurrentUpgradeObject() const;
    int CurrentCoinCost() const { return currentCoinCost; }
    int CurrentDiamondCost() const { return currentDiamondCost; }
    int NeededDiamond() const { return neededDiamond; }

    // Shows a thing: picture, header, values, price, and its countdown when it is upgrading.
    void SetInfoBoxDetails(UpgradeObject* button, int mapID, data::DataManager& dataManager);
    // The press of the upgrade button.
    void UpgradeButton();

    void UpgradeTheObject(UpgradeObject* button, int mapID, data::DataManager& dataManager);
    void UpgradeItemDataUpgrades(int upgradeTo, const data::UpgradableObject& thing, int mapID,
                                 data::DataManager& dataManager);
    // Applies a finished interior upgrade; the timed upgrades call it when their time is over.
    void ObjectUpgradeDataJobsForInterior(const data::UpgradableObject& thing, int mapID, int newUpgradeLevel,
                                          data::DataManager& dataManager);
    void ObjectUpgradeDataJobsForOthers(const data::UpgradableObject& thing, int mapID, int newUpgradeLevel,
                                        data::DataManager& dataManager);
    void MakePayment();

    // Seconds the interior upgrade from `upgradeToLevel` to the next level takes on its map.
    static int GetUpgradeTime(const data::UpgradableObject* thing, int mapID, int upgradeToLevel,
                              const data::DataManager& dataManager);
    // Diamonds that finish an upgrade with that many seconds left.
    static int DiamondsToFinish(double secondsLeft);
    void WaitForUpgrade();
    void TakeTime();
    void StartUpgradeCountDown(UpgradeObject* button, int mapID, engine::Date startTime, int upgradeToLevel,
                               data::DataManager& dataManager);
    void SetCountDownTimer(int countDownTime);

    void SetUpgradeInfos(int upgradeIndex, const std::array<int, 4>& upgradeInfoDetails);
    void SetPriceInfos(int upgradeIndex, int priceInCoins, int priceInDiamonds);
    void SetSlotNumber(bool condition, int upgradeIndex, int slotNumberInt);
    void GetInfoBoxImage(UpgradeObject* button, int mapID, int upgradeToLevel, const data::DataManager& dataManager);
    void ChangeUpgradeSettingsAccordingToUpgradeVal(UpgradeObject* button, int mapID, int upgradeToLevel);
    void UpdateAccordingToStarCount(int starNumber);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The menu tutorial of the thing's tab waits for a press on the upgrade button, so that
    // upgrade is free.
    bool IsTutorialOf(const data::UpgradableObject& thing) const;
    static std::string LessonStep(const char* tab);
    void UseLessonStep(const data::UpgradableObject& thing);
    bool IsLessonBuild(const data::UpgradableObject& thing) const;
    bool IsFreeInLesson(const data::UpgradableObject& thing) const;
    static bool IsTutorialRunning(const char* tabName);
    // Charges the price on display, or opens the offer for what is short; false when short.
    bool PayOrOfferShortfall();
    void RecordPrepaidInterior(data::DataManager& map);
    void ShowInterior(const data::UpgradableObject& thing, int level, int mapID, data::DataManager& dataManager);
    void ShowSlot(const data::UpgradableObject& thing, int level, data::DataManager& dataManager);
    void ShowFood(const data::UpgradableObject& thing, int level, data::DataManager& dataManager);
    void SetUpgradeButtonTerm(const std::string& term);
    void ShowPicture(const engine::SpriteName& sprite);
    // A timed upgrade of the shown thing ended by itself: show the thing again.
    void OnInteriorUpgraded(data::InteriorItemType type, int mapID);

    engine::Ref<engine::Object> upgradeButton;
    engine::Ref<engine::Image> upgradeImage;
    engine::Ref<engine::Text> slotNumberText;
    engine::Ref<engine::Object> upgradeCompleteCheck;
    engine::Ref<engine::Object> finalUpgradeNotifier;
    std::vector<engine::Ref<engine::Object>> upgradeInfoHolderList;
    std::vector<engine::Ref<engine::Text>> infoTexts;
    std::vector<engine::Ref<engine::Object>> priceInfoHolderList;
    std::vector<engine::Ref<engine::Text>> priceInfos;
    std::vector<engine::Ref<engine::Text>> upgradeInfoHeaders;
    engine::Ref<UpgradeMenu> upgradeMenuInParent;
    engine::Ref<UpgradeObject> currentUpgradeObject;
    int currentCoinCost = 0;
    int currentDiamondCost = 0;
    // What the player paid for the upgrade now being applied; recorded as its cost.
    int paidCoins = 0;
    int paidDiamonds = 0;
    bool isInterior = false;
    // The menu tutorial's step ("Food/0") whose free upgrade this box has given.
    std::string usedLessonStep;
    engine::Ref<engine::Object> countDownTimer;
    engine::Ref<engine::Object> countDownTimerParent;
    // Layout fields the box keeps but does not read.
    int currentIndex = 0;
    engine::Ref<engine::Object> noInternet;
    engine::Ref<engine::Slider> slider;
    engine::Ref<shell::CountDownTimer> countDownTimerComponent;
    int neededDiamond = 0;
    engine::Date countDownEnd;
    // The picture's box as the scene has it.
    glm::vec2 pictureBox{0};
};

}  // namespace world

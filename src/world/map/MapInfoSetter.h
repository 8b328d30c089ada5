#pragma once
// The map window: a map's name, picture and price, its purchase and the download of its
// content with progress.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/records/CurrencyReward.h"
#include "engine/core/Date.h"
#include "engine/core/Fields.h"
#include "shell/menus/PopUpMenu.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace shell {
class CountDownTimer;
class GamePriceText;
}  // namespace shell

namespace world {

class AssetBundleDownloadProgressBar;
class StarBar;
class MapInfoWindow;

// The popup "MapInfoPopup". One named child window shows at a time: "BuyPopup" (buy the map, or
// download its content once bought) or "ConstructionPopup". A bought map whose content is not
// installed downloads its three bundles; each is written under a name the bundle loader ignores
// and renamed into place once whole, and the loader is asked once, when all three files exist.
class MapInfoSetter : public shell::PopUpMenu {
public:
    static constexpr const char* kScreenName = "MapInfoPopup";
    static constexpr const char* kBuyWindow = "BuyPopup";
    static constexpr const char* kConstructionWindow = "ConstructionPopup";
    static constexpr float kFade = 0.5f;
    static constexpr int64_t kPercent = 100;
    static constexpr float kReloadDelay = 3;
    static inline const std::vector<std::string> kBundleSuffixes = {"_canvas", "_data", "_prefabs"};

    std::string mapID;
    int orderMapID = 0;
    int collectedStarCount = 0;
    int coinCost = 0;
    int diamondCost = 0;
    int numberOfCustomerServed = 0;
    engine::Ref<engine::Image> mapImage;
    engine::Ref<engine::Object> buyButton;
    engine::Ref<engine::Text> mapInfoName;
    engine::Ref<engine::Text> mapInfoNameBuyScreen;
    engine::Ref<engine::Text> numberOfCustomersServedText;
    engine::Ref<shell::GamePriceText> coinText;
    engine::Ref<shell::GamePriceText> diamondText;
    engine::Ref<engine::Object> downloadProgress;
    engine::Ref<engine::Object> extraBadge;
    engine::Ref<shell::CountDownTimer> campaignTimer;
    std::vector<engine::Ref<MapInfoWindow>> mapInfoWindowList;
    engine::Ref<engine::Text> requiredMapNameText;
    engine::Ref<engine::Text> requiredNumberText;
    engine::Ref<engine::Object> lockedInfo;
    int64_t sceneDownloadedBytes = 0;
    int64_t dataDownloadedBytes = 0;
    int64_t prefabsDownloadedBytes = 0;
    int64_t sceneTotalBytes = 0;
    int64_t dataTotalBytes = 0;
    int64_t prefabsTotalBytes = 0;
    std::string downloadPath;
    std::string savePath;
    int levelStarsNumber = 0;
    bool isDownloading = false;
    int totalDownloadProgress = 0;

    static void Describe(engine::Fields<MapInfoSetter>& fields);

    const std::string& MapID() const { return mapID; }
    void SetMapID(std::string value) { mapID = std::move(value); }
    int OrderMapID() const { return orderMapID; }
    void SetOrderMapID(int value) { orderMapID = value; }
    int CollectedStarCount() const { return collectedStarCount; }
    void SetCollectedStarCount(int value) { collectedStarCount = value; }
    int CoinCost() const { return coinCost; }
    void SetCoinCost(int value) { coinCost = value; }
    int DiamondCost() const { return diamondCost; }
    void SetDiamondCost(int value) { diamondCost = value; }
    int NumberOfCustomerServed() const { return numberOfCustomerServed; }
    void SetNumberOfCustomerServed(int value) { numberOfCustomerServed = value; }
    bool IsDownloading() const { return isDownloading; }
    void SetIsDownloading(bool value) { isDownloading = value; }
    int TotalDownloadProgress() const { return totalDownloadProgress; }
    void SetLevelStarsNumber(int stars) { levelStarsNumber = stars; }

    // Shows the window with only the named child window, and makes its map the current one.
    void ListMemberActivator(const std::string& listMember);
    // The price areas show the costs above 0; `show` shows or hides both price texts.
    void SetPriceOfMap(bool show);
    void SetMapCampaign(bool isActive);
    // A campaign's price: the old prices crossed out, the costs cut by the ratio, never below 0.
    void SetMapCampaign(bool isActive, std::optional<data::CurrencyReward> oldCoins,
                        std::optional<data::CurrencyReward> oldDiamonds, float discountRatio, engine::Date endDate);
    void SetDownloadAndSavePaths();
    // All three bundle files of the map are on the device.
    bool hasDownloadCompleted() const;
    // Shows the buy button, or in its place the stars the map still needs.
    void ShowBuyButton(bool hasEnoughExperice);
    void BuyButtonInteractable(bool status);
    static bool HasEnoughStarsForMap(int requiredStarForMap, int levelStarsNumber);
    // The map's tables ship with the game ("Data/Map02/ItemInfoList" is among the resources).
    static bool IsInstalledInResources(const std::string& mapID);
    void ResetDownloadVariables();
    void ResetDownloadProgress(bool active);
    // Downloads the bundles that are not on the device yet.
    void SetBuyButtonForDownloadingAssets();
    // Works out the percent over the sizes reported so far and shows it.
    void TotalProgress();
    // Writes a bundle whole, under a temporary name renamed into place; false when it failed.
    bool Save(const std::string& data, const std::string& path);
    // The percent of a transfer; 0 while the total is below 100 bytes.
    static int64_t DownloadProgress(int64_t streamedBtye, int64_t totalByte);
    // Nothing calls these: a star bar three units high a star, naming the count; and an empty refresh.
    static void ChangeStarBarHeight(StarBar& starBar, int starCount);
    void SetTheInfo() {}
    // The percent over totals; 0 while they are below 100 bytes, never above 100.
    static int64_t ProgressPercent(int64_t downloaded, int64_t total);
    // Where a bundle is written while it arrives: a name the bundle loader never picks up.
    static std::string TemporaryPathOf(const std::string& path);

    // For the window's close buttons.
    void CloseWindow();

    void OnShow() override;
    void OnHide() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Download;

    int MapNumber() const;
    void OnBundleProgress(const Download& download, int bundle, int64_t transferred, int64_t total);
    void OnBundleDone(Download& download, int bundle, const std::string& localPath, const std::string& bytes);
    void OnDownloadedAssetsLoaded();
    void ShowPercent();
    int64_t& Downloaded(int bundle);
    int64_t& Total(int bundle);

    // The maps whose downloaded bundles this window has had loaded.
    std::set<std::string> loadedMaps;
};

}  // namespace world

/*
 * Fills and runs the map window: price, campaign, locked notice and the download of a map's
 * bundles. An island sets id, costs and paths first, then ListMemberActivator shows the screen
 * with one of its sub-windows. SetBuyButtonForDownloadingAssets requests each bundle that is not
 * on disk, and the callbacks write the files and feed the shared byte counters. Once the whole set
 * is there the assets are loaded, and the event that follows returns the player to the base menu.
 * The window may be refilled for another map while transfers run, so each download carries its own
 * map id and path.
 */
#include "MapInfoSetter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include <fmt/format.h>

#include "MapInfoWindow.h"
#include "data/bundles/LoadAssets.h"
#include "data/bundles/ParsedAssets.h"
#include "data/common/CommonDataManager.h"
#include "data/maps/MapRequirementsInfo.h"
#include "data/tables/ItemInfo.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/developer/Cheater.h"
#include "shell/menus/MenuSystem.h"
#include "shell/toolkit/CountDownTimer.h"
#include "shell/widgets/GamePriceText.h"
#include "world/levels/StarBar.h"

namespace world {

ENGINE_TYPE(MapInfoSetter);

namespace fs = std::filesystem;

namespace {

constexpr const char* kDiscountTerm = "Campaign_Discount";
constexpr const char* kDiscountFallback = "{0}% OFF!";
constexpr const char* kFreeBadge = "FreeBadge";
constexpr const char* kCloudFolder = "ANDROID";
constexpr const char* kBundleFolder = "AssetBundles";
constexpr const char* kTemporarySuffix = ".download";
constexpr const char* kPercentText = "Bar/Percent";

std::string Lower(std::string text) {
    // Taking an unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

engine::Object* ObjectOf(const engine::Component* component) {
    return component ? &component->GetObject() : nullptr;
}

void SetActive(engine::Object* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// One download of a map's bundles: where they go, and whether any of them failed to be written.
struct MapInfoSetter::Download {
    // Copies, not references to the window's fields, because those change when another island is
    // tapped during the transfer.
    std::string mapID;
    std::string savePath;
    bool writeFailed = false;
};

void MapInfoSetter::Describe(engine::Fields<MapInfoSetter>& fields) {
    fields.Inherit<shell::PopUpMenu>();
    fields("mapID", &MapInfoSetter::mapID)("orderMapID", &MapInfoSetter::orderMapID)(
        "requiredMapNameText", &MapInfoSetter::requiredMapNameText)(
        "requiredNumberText", &MapInfoSetter::requiredNumberText)("lockedInfo", &MapInfoSetter::lockedInfo);
    fields.Call("CloseWindow", &MapInfoSetter::CloseWindow);
}

void MapInfoSetter::Awake() {
    PopUpMenu::Awake();
    engine::Object& self = GetObject();
    if (auto* image = self.Find("BuyPopup/LevelWindow/MapInfoContainer/MapImage"))
        mapImage = image->Get<engine::Image>();
    buyButton = self.Find("BuyPopup/LevelWindow/MapInfoContainer/BuyButton");
    if (auto* text = self.Find("InfoPopup/HeadlineImage/MapNameText")) mapInfoName = text->Get<engine::Text>();
    if (auto* text = self.Find("BuyPopup/LevelWindow/HeadlineImage/MapName"))
        mapInfoNameBuyScreen = text->Get<engine::Text>();
    if (auto* text = self.Find("InfoPopup/MapInfoContainer/HorizontalContainer/Customers/NumberOfCustomersText"))
        numberOfCustomersServedText = text->Get<engine::Text>();
    if (buyButton) {
        if (auto* coin = buyButton->Find("PriceInfoContainer/Coin/GamePriceText"))
            coinText = coin->Get<shell::GamePriceText>();
        if (auto* diamond = buyButton->Find("PriceInfoContainer/Diamond/GamePriceText"))
            diamondText = diamond->Get<shell::GamePriceText>();
        downloadProgress = buyButton->Find("DownloadProgress");
        extraBadge = buyButton->Find("CampaignFrameParent/ExtraBadge");
    }
    if (extraBadge) campaignTimer = extraBadge->FindInChildren<shell::CountDownTimer>(true);
    // Emptied first, so the list holds each sub-window once.
    mapInfoWindowList.clear();
    for (MapInfoWindow* window : self.FindAllInChildren<MapInfoWindow>(true)) mapInfoWindowList.emplace_back(window);
    data::LoadAssets::DownloadedAssetsLoaded.Add(this, &MapInfoSetter::OnDownloadedAssetsLoaded);
}

void MapInfoSetter::OnDestroy() {
    // Undoes the subscription from Awake, so that the event no longer calls into this window once
    // it is gone.
    data::LoadAssets::DownloadedAssetsLoaded.Remove(this, &MapInfoSetter::OnDownloadedAssetsLoaded);
    PopUpMenu::OnDestroy();
}

void MapInfoSetter::OnShow() {
    // The number is written when the screen shows, so it has to be set before that. The progress
    // bar starts hidden; a caller that wants it turns it on after showing the screen.
    if (numberOfCustomersServedText) numberOfCustomersServedText->SetText(std::to_string(numberOfCustomerServed));
    SetActive(downloadProgress.Get(), false);
}

void MapInfoSetter::OnHide() {
    collectedStarCount = 0;
    numberOfCustomerServed = 0;
}

int MapInfoSetter::MapNumber() const {
    return data::MapRequirementsInfo::ConvertStringMapIDToInt(mapID);
}

void MapInfoSetter::ListMemberActivator(const std::string& listMember) {
    if (auto* menus = GetObject().FindInParents<shell::MenuSystem>()) menus->ShowScreen(kScreenName, kFade, nullptr);
    // Exactly the sub-windows with this name are on; a name that matches none turns them all off.
    for (const auto& window : mapInfoWindowList)
        if (window) window->GetObject().SetActive(window->GetObject().Name() == listMember);
    // Follows the window's own id, so SetMapID must have run for the tapped map.
    if (auto& common = data::CommonDataManager::Instance) common->SetDataManager(MapNumber());
}

void MapInfoSetter::SetPriceOfMap(bool show) {
    // A currency's row depends on its cost, its number also on show. With 500 coins, 0 diamonds
    // and show false, the coin row stays on without its number and the diamond row is off.
    SetActive(ObjectOf(coinText.Get()) ? ObjectOf(coinText.Get())->Parent() : nullptr, coinCost > 0);
    SetActive(ObjectOf(diamondText.Get()) ? ObjectOf(diamondText.Get())->Parent() : nullptr, diamondCost > 0);
    if (coinText) coinText->SetPrice(float(coinCost), "");
    if (diamondText) diamondText->SetPrice(float(diamondCost), "");
    SetActive(ObjectOf(coinText.Get()), show);
    SetActive(ObjectOf(diamondText.Get()), show);
}

void MapInfoSetter::SetMapCampaign(bool isActive) {
    SetMapCampaign(isActive, std::nullopt, std::nullopt, 0, engine::Clock::Now());
}

void MapInfoSetter::SetMapCampaign(bool isActive, std::optional<data::CurrencyReward> oldCoins,
                                   std::optional<data::CurrencyReward> oldDiamonds, float discountRatio,
                                   engine::Date endDate) {
    if (!isActive) {
        // Clears the campaign's look but does not bring back the full costs; SetMapInfo writes
        // those before it calls this.
        if (coinText) coinText->SetOldPrice(-1);
        if (diamondText) diamondText->SetOldPrice(-1);
        SetActive(extraBadge.Get(), false);
        return;
    }
    // A currency without an old price counts as 0, so its new cost is 0 as well.
    const int oldCoinAmount = oldCoins ? oldCoins->amount : 0;
    const int oldDiamondAmount = oldDiamonds ? oldDiamonds->amount : 0;
    if (coinText) coinText->SetOldPrice(oldCoinAmount);
    if (diamondText) diamondText->SetOldPrice(oldDiamondAmount);
    // A discount above 100 % would pay the player for buying: the price stops at nothing.
    const float kept = 1.0f - discountRatio;
    // Rounds up to whole units: 5 coins at a ratio of 0.5 leave 2.5, so the cost is 3.
    coinCost = std::max(0, static_cast<int>(std::ceil(kept * static_cast<float>(oldCoinAmount))));
    diamondCost = std::max(0, static_cast<int>(std::ceil(kept * static_cast<float>(oldDiamondAmount))));
    if (coinText) coinText->SetPrice(float(coinCost), "");
    if (diamondText) diamondText->SetPrice(float(diamondCost), "");
    if (!extraBadge) return;
    extraBadge->SetActive(true);
    if (auto* label = extraBadge->Find("Text"))
        if (auto* text = label->Get<engine::Text>()) {
            const std::string format = engine::Localization::HasTerm(kDiscountTerm)
                                           ? engine::Localization::Translate(kDiscountTerm)
                                           : kDiscountFallback;
            const auto percent = static_cast<int>(std::nearbyint(discountRatio * 100.0f));
            text->SetText(engine::Localization::FixRightToLeft(fmt::format(fmt::runtime(format), percent)));
        }
    if (campaignTimer) {
        campaignTimer->SetEndDate(endDate);
        // Switched off and on after the date is set, so that what the timer does on being enabled
        // runs with the new end date.
        campaignTimer->GetObject().SetActive(false);
        campaignTimer->GetObject().SetActive(true);
    }
    // From a ratio of 1.0 upwards both costs are 0, and the free badge appears.
    SetActive(extraBadge->Find(kFreeBadge), discountRatio >= 1.0f);
}

// Both paths are stems to which each bundle's suffix is added; "Map03" ends as "map03". The
// version is part of the folder, so a new version finds no files of the old one and downloads its
// own set.
void MapInfoSetter::SetDownloadAndSavePaths() {
    const std::string stem = Lower(mapID);
    const std::string& version = data::LoadAssets::AssetVersion;
    downloadPath = fmt::format("{}/{}/{}", kCloudFolder, version, stem);
    savePath = (fs::path(engine::App::DataFolder()) / kBundleFolder / version / stem).string();
}

bool MapInfoSetter::hasDownloadCompleted() const {
    // Before the paths are set there is nothing to look for. After that every bundle must exist;
    // presence is enough, because Save gives a file its final name once it is fully written.
    if (savePath.empty()) return false;
    std::error_code error;
    return std::all_of(kBundleSuffixes.begin(), kBundleSuffixes.end(),
                       [&](const std::string& suffix) { return fs::is_regular_file(savePath + suffix, error); });
}

void MapInfoSetter::ShowBuyButton(bool hasEnoughExperice) {
    SetActive(buyButton.Get(), hasEnoughExperice);
    SetActive(lockedInfo.Get(), !hasEnoughExperice);
}

void MapInfoSetter::CloseWindow() {
    auto* menus = GetObject().FindInParents<shell::MenuSystem>();
    // GoBack acts on the current screen, so without this test a late call could close a different
    // one.
    if (menus && menus->CurrentScreen(false) == this) menus->GoBack();
}

void MapInfoSetter::BuyButtonInteractable(bool status) {
    if (!buyButton) return;
    if (auto* button = buyButton->Get<engine::Button>()) button->SetInteractable(status);
}

bool MapInfoSetter::HasEnoughStarsForMap(int requiredStarForMap, int levelStarsNumber) {
    // An equal count is enough: 30 stars open a map that needs 30. Failing that, an active cheat
    // option can still unlock it.
    if (levelStarsNumber >= requiredStarForMap) return true;
    return shell::Cheater::IsActive && shell::Cheater::Instance &&
           shell::Cheater::Instance->CheaterOptions.EnableCollectedStarUnlock;
}

bool MapInfoSetter::IsInstalledInResources(const std::string& forMapID) {
    // A map counts as shipped with the game when its item list can be read from the resources.
    return data::ParsedAssets::FromResources<data::ItemInfoList>(fmt::format("Data/{}/ItemInfoList", forMapID)) !=
           nullptr;
}

void MapInfoSetter::ResetDownloadVariables() {
    totalDownloadProgress = 0;
    sceneDownloadedBytes = dataDownloadedBytes = prefabsDownloadedBytes = 0;
    sceneTotalBytes = dataTotalBytes = prefabsTotalBytes = 0;
    // Turns the button back on, so a caller that wants it off has to do that afterwards.
    BuyButtonInteractable(true);
}

void MapInfoSetter::ResetDownloadProgress(bool active) {
    SetActive(downloadProgress.Get(), active);
    ShowPercent();
}

void MapInfoSetter::ShowPercent() {
    if (!downloadProgress) return;
    if (auto* bar = downloadProgress->FindInChildren<AssetBundleDownloadProgressBar>(true))
        bar->SetProgressRatio(totalDownloadProgress);
    engine::Object* percent = downloadProgress->Find(kPercentText);
    // Takes the text at the named path, or the first one found below the progress object if that
    // path does not exist.
    if (auto* text = percent ? percent->Get<engine::Text>() : downloadProgress->FindInChildren<engine::Text>(true))
        text->SetText(engine::Localization::FixRightToLeft(fmt::format("{}%", totalDownloadProgress)));
}

int64_t& MapInfoSetter::Downloaded(int bundle) {
    // Returns a reference so that callers can assign through it. The index is the bundle's
    // position in kBundleSuffixes; anything but 0 and 1 lands on the prefabs counter, here and in
    // Total.
    return bundle == 0 ? sceneDownloadedBytes : bundle == 1 ? dataDownloadedBytes : prefabsDownloadedBytes;
}

int64_t& MapInfoSetter::Total(int bundle) {
    return bundle == 0 ? sceneTotalBytes : bundle == 1 ? dataTotalBytes : prefabsTotalBytes;
}

void MapInfoSetter::SetBuyButtonForDownloadingAssets() {
    if (hasDownloadCompleted()) return;
    auto* loader = data::LoadAssets::Instance();
    if (!loader) {
        engine::Log::Error("MapInfoSetter: no bundle loader to download {}", mapID);
        return;
    }
    ResetDownloadVariables();
    ResetDownloadProgress(true);
    TotalProgress();
    isDownloading = true;
    // Comes after ResetDownloadVariables, which enables the button; in the other order it could be
    // tapped again during the transfer.
    BuyButtonInteractable(false);
    // Shared by the callbacks of all bundles, so a failed write in one is seen by the others. It
    // lives as long as any of them.
    auto download = std::make_shared<Download>(Download{mapID, savePath});
    std::error_code error;
    for (int bundle = 0; bundle < static_cast<int>(kBundleSuffixes.size()); ++bundle) {
        const std::string& suffix = kBundleSuffixes[size_t(bundle)];
        const std::string localPath = savePath + suffix;
        // Bundles already on disk are skipped, so a second try fetches just the missing ones. The
        // skipped ones add nothing to the byte totals, and the percentage covers what is still to
        // come.
        if (fs::is_regular_file(localPath, error)) continue;
        // The callbacks test this reference before use, because the window may be destroyed before
        // a transfer ends.
        engine::Ref<MapInfoSetter> self(this);
        loader->Download(
            downloadPath + suffix,
            [self, download, bundle, localPath](const std::string& bytes) {
                if (self) self->OnBundleDone(*download, bundle, localPath, bytes);
            },
            [self, download, bundle](int64_t transferred, int64_t total) {
                // Progress of a map that the window no longer shows is dropped, so it cannot mix
                // with the counters of the map now on screen.
                if (self && self->mapID == download->mapID)
                    self->OnBundleProgress(*download, bundle, transferred, total);
            });
    }
}

void MapInfoSetter::OnBundleProgress(const Download& download, int bundle, int64_t transferred, int64_t total) {
    // Once a bundle could not be written the download is offered again; the others still arrive.
    if (download.writeFailed) return;
    Downloaded(bundle) = transferred;
    Total(bundle) = total;
    // Set again with each report, because an island that reopens the window clears the flag while
    // the transfer goes on.
    isDownloading = true;
    TotalProgress();
}

void MapInfoSetter::OnBundleDone(Download& download, int bundle, const std::string& localPath,
                                 const std::string& bytes) {
    // The bytes are saved whichever map the window shows now; just the display updates below
    // depend on that.
    const bool saved = Save(bytes, localPath);
    const bool shown = mapID == download.mapID;
    if (!saved) {
        download.writeFailed = true;
        if (shown) {
            // The bundle is not on the device: the player may try again.
            Downloaded(bundle) = 0;
            isDownloading = false;
            BuyButtonInteractable(true);
            TotalProgress();
        }
        return;
    }
    if (shown) {
        // Closes the gap if the last progress report stopped short of the full size.
        Downloaded(bundle) = Total(bundle);
        TotalProgress();
    }
    std::error_code error;
    // Looks on disk under this download's own path. Bundles may arrive in any order, and the one
    // that completes the set goes on to load them.
    const bool allThere = std::all_of(kBundleSuffixes.begin(), kBundleSuffixes.end(), [&](const std::string& suffix) {
        return fs::is_regular_file(download.savePath + suffix, error);
    });
    // A download repeated while the first one still ran finishes too: the bundles load once.
    if (!allThere || loadedMaps.contains(download.mapID)) return;
    // Entered before loading, so a repeated download of the same map stops at the test above.
    loadedMaps.insert(download.mapID);
    engine::Log::Info("Clear All AssetBundle Cache");
    data::LoadAssets::LoadDownloadedAssets();
}

void MapInfoSetter::TotalProgress() {
    // A bundle's size joins the sum with its first report, so the percentage can fall. With
    // kPercent at 100, 50 of 100 bytes show 50; when a second bundle then reports 0 of 300, 50 of
    // 400 show 12.
    const int64_t total = sceneTotalBytes + dataTotalBytes + prefabsTotalBytes;
    const int64_t downloaded = sceneDownloadedBytes + dataDownloadedBytes + prefabsDownloadedBytes;
    totalDownloadProgress = static_cast<int>(ProgressPercent(downloaded, total));
    ShowPercent();
}

void MapInfoSetter::ChangeStarBarHeight(StarBar& starBar, int starCount) {
    constexpr float kUnitsPerStar = 3;
    engine::Object& bar = starBar.GetObject();
    // The width stays and the height follows the count: 20 stars make a bar 60 units high.
    bar.SetSize({bar.GetTransform().size.x, kUnitsPerStar * static_cast<float>(starCount)});
    if (auto* text = bar.FindInChildren<engine::Text>(true)) text->SetText(std::to_string(starCount));
}

int64_t MapInfoSetter::DownloadProgress(int64_t streamedBtye, int64_t totalByte) {
    // A total below kPercent would make the inner division 0 and the outer one divide by zero, so
    // it counts as no progress.
    if (totalByte < kPercent) return 0;
    return streamedBtye / (totalByte / kPercent);
}

int64_t MapInfoSetter::ProgressPercent(int64_t downloaded, int64_t total) {
    // The clamp is needed because the inner division drops its remainder. With kPercent at 100, a
    // total of 199 gives 1 byte per step, and 199 downloaded bytes would come out as 199 percent.
    return std::clamp<int64_t>(DownloadProgress(downloaded, total), 0, kPercent);
}

std::string MapInfoSetter::TemporaryPathOf(const std::string& path) {
    const fs::path file(path);
    // "a/b" becomes "a/.b.download": in the same folder, so the later rename does not have to
    // cross file systems.
    return (file.parent_path() / ("." + file.filename().string() + kTemporarySuffix)).string();
}

bool MapInfoSetter::Save(const std::string& data, const std::string& path) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    // A file already there counts as saved and is not written again, which covers a bundle that
    // arrives twice.
    if (fs::is_regular_file(path, error)) return true;
    const std::string temporary = TemporaryPathOf(path);
    std::string failure;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        // Closed before the check, because buffered bytes may fail to reach the disk only at this
        // point, for example when it is full.
        out.close();
        if (!out) failure = "the file cannot be written";
    }
    if (failure.empty()) {
        // The final name appears after the whole content is written, so an interrupted write is
        // not taken for a finished bundle by the existence tests.
        fs::rename(temporary, path, error);
        if (error) failure = error.message();
    }
    if (!failure.empty()) {
        // Clears away the partial file; the false result lets OnBundleDone offer the download
        // again.
        fs::remove(temporary, error);
        engine::Log::Warning("Failed To Save Data to: {}", path);
        engine::Log::Warning("Error: {}", failure);
        return false;
    }
    engine::Log::Info("Saved Data to: {}", path);
    return true;
}

// Downloaded bundles are in: the world map takes over from the window that waited for them.
void MapInfoSetter::OnDownloadedAssetsLoaded() {
    // The flag is cleared whichever screen is open, but the switch to the base menu happens only
    // if this window is the current one, so a player who has moved on is not pulled away.
    isDownloading = false;
    auto* menus = GetObject().FindInParents<shell::MenuSystem>();
    if (!menus || menus->CurrentScreen(false) != this) return;
    menus->ShowScreen(shell::MenuSystem::kBaseMenuName, 0, nullptr);
}

}  // namespace world

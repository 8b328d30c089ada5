/*
 * Runs the map album: it works out how far a map's items, slots, interior and stars have come,
 * shows that as bars, and keeps the counters of full bars not yet looked at. A tab hands its map
 * number to the album page, which fades out, reads the map's data, fills its bars and fades in.
 * GetProgressValues supplies the figures to the page and to the tab counters alike. The saved
 * badge list links the two sides: showing a full bar writes its badge there, and the counters pass
 * over badges already written. A tab's count is also part of the album button's total, so both
 * must change together.
 */
#include "MapProgress.h"

#include <fmt/format.h>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/bundles/ParsedAssets.h"
#include "data/common/CommonDataManager.h"
#include "data/maps/DataManager.h"
#include "data/save/MapId.h"
#include "data/save/SaveManager.h"
#include "data/upgrades/UpgradableObject.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "meta/rewards/PrizeList.h"
#include "meta/rewards/RewardPopup.h"
#include "shell/menus/MenuSystem.h"
#include "shell/toolkit/QuorvexLerpLikePro.h"
#include "world/upgrades/InfoBox.h"

namespace world {

ENGINE_TYPE(MapProgressBadgeList);
ENGINE_TYPE(MapProgress);
ENGINE_TYPE(MapProgressBadge);
ENGINE_TYPE(BadgeAnimController);
ENGINE_TYPE(MapProgressManager);
ENGINE_TYPE(MapProgressTabToggleButton);
ENGINE_TYPE(MapProgressAlbumButton);
ENGINE_TYPE(MapProgressAlbumCloseButton);
ENGINE_TYPE(MapAlbumNotification::MapAlbumButtonNotifier);
ENGINE_TYPE(MapAlbumNotification::MapAlbumNotificationIcon);

namespace {

using data::SaveManager;

// Steps a slot or interior item adds to its bar's total. Progress is the saved level minus one, so
// level 4 is the full 3 steps.
constexpr int kHighestUpgradeSteps = 3;
constexpr int kStarsPerLevel = 3;
constexpr float kFullAlpha = 1;
constexpr float kAlbumFade = 0.5f;
// The animator bool set once the page has been refilled and cleared by ResetTheAnim; it must match
// the parameter's name in the animator.
constexpr const char* kShouldTurn = "ShouldTurn";
constexpr float kDimmedTab = 0.5f;

// With nothing saved yet this gives an empty list, so callers can ask about a badge without
// testing for a save first.
data::BadgeDataList SavedBadges() {
    return SaveManager::GetTheObject<data::BadgeDataList>(SaveManager::kBadgeDataList).value_or(data::BadgeDataList());
}

// Returns 0 when there is no upgrade record or no entry for the thing. The saved flag tells that
// case from a stored 0, so a caller can leave the row out instead of subtracting a step for it.
int SavedLevel(const std::optional<data::UpgradeInfo>& upgrades, const data::UpgradableObject& thing, bool& saved) {
    const auto* level = upgrades ? upgrades->UpgradeValues.Find(thing.GetUpgradeName()) : nullptr;
    saved = level != nullptr;
    return level ? *level : 0;
}

std::string Term(const std::string& key) {
    return engine::Localization::FixRightToLeft(engine::Localization::Translate(key));
}

}  // namespace

// The first container with the map's number wins if there are duplicates. The pointer leads into
// badgeContainers, so it holds only while the list lives and is not changed.
const MapProgressBadgeSprites* MapProgressBadgeList::GetMapBadgeSprites(int mapID) const {
    for (const auto& container : badgeContainers)
        if (container.mapID == mapID) return &container.mapProgressBadges;
    return nullptr;
}

// Bars.

void MapProgress::Describe(engine::Fields<MapProgress>& fields) {
    // These members are tied to names here, while progressHeadline, menuSystem and rewardPopup are
    // looked up in Awake.
    fields("mapProgressType", &MapProgress::mapProgressType)("badgeCanvasGroup", &MapProgress::badgeCanvasGroup)(
        "mapImage", &MapProgress::mapImage)("claimRewardButton", &MapProgress::claimRewardButton)(
        "completedIconObject", &MapProgress::completedIconObject)(
        "giftImageIconObject", &MapProgress::giftImageIconObject)("barFill", &MapProgress::barFill)(
        "barText", &MapProgress::barText);
}

void MapProgress::Awake() {
    progressHeadline = GetObject().Find<engine::Text>("Container/ProgressHeadline");
    menuSystem = GetObject().FindInParents<shell::MenuSystem>();
    // The popup is searched for below the menu system, not below the bar, so a bar outside a menu
    // has no popup and gives no reward.
    if (menuSystem) rewardPopup = menuSystem->GetObject().FindInChildren<meta::RewardPopup>(true);
}

// Clears every listener on the button, including those added by other code.
void MapProgress::OnDestroy() {
    if (claimRewardButton) claimRewardButton->onClick.RemoveAllListeners();
}

// Passes one map's figures to the widgets and then settles the badge. Since ProgressStatus may
// write to the save, calling this for a full bar is more than a redraw.
void MapProgress::SetProgressInfo(int mapIDToSet, const std::string& progressHeadlineToSet, int currentNumberToSet,
                                  int totalNumberToSet, const engine::SpriteName& spriteToSet) {
    mapID = mapIDToSet;
    // An empty sprite name leaves the present picture standing.
    if (mapImage && !spriteToSet.Empty()) mapImage->SetSprite(spriteToSet.value);
    if (progressHeadline) progressHeadline->SetText(progressHeadlineToSet);
    currentNumber = currentNumberToSet;
    totalNumber = totalNumberToSet;
    // GetFillAmount reads currentNumber and totalNumber, so both must be stored before this step.
    if (barFill) barFill->SetFillAmount(GetFillAmount());
    // The text keeps the count between 0 and the total: 7 of 5 reads "5/5" and -2 of 5 reads
    // "0/5".
    if (barText) barText->SetText(fmt::format("{}/{}", std::max(0, std::min(currentNumber, totalNumber)), totalNumber));
    ProgressStatus(currentNumber, totalNumber);
}

// A badge already saved stays bright whatever the figures say. Otherwise 4 of 6 dims it, while 6
// of 6 leaves it bright and saves it, which also stops the tab counters from counting it again.
void MapProgress::ProgressStatus(int current, int total) {
    badgeDataList = SavedBadges();
    // Badges are stored under the map number and the name of the enum value, so renaming a value
    // would cut off the badges saved under the old name.
    const std::string name(data::EnumName(mapProgressType));
    float alpha = kFullAlpha;
    if (!badgeDataList.IsProgressCompleted(mapID, name)) {
        if (current < total) {
            alpha = kDimmed;
        } else {
            badgeDataList.AddProgressCompleted(mapID, name);
            SaveManager::SaveTheObject(SaveManager::kBadgeDataList, badgeDataList);
        }
    }
    if (badgeCanvasGroup) badgeCanvasGroup->alpha = alpha;
    // The exact comparison works because alpha is only ever assigned kFullAlpha or kDimmed, never
    // calculated.
    if (completedIconObject) completedIconObject->SetActive(alpha == kFullAlpha);
}

float MapProgress::GetFillAmount() const {
    // A bar with nothing to do counts as full, which also avoids dividing by zero.
    if (totalNumber <= 0) return 1;
    // The cast keeps the division from being done in whole numbers: 3 of 12 gives 0.25 rather than
    // 0.
    return std::clamp(static_cast<float>(currentNumber) / totalNumber, 0.0f, 1.0f);
}

void MapProgress::RewardIfProgressFinishedRoutine() {
    StartRoutine(RewardIfProgressFinished(nullptr, nullptr));
}

// Starts only while the menu is not locked and the badge is not yet saved. It does not compare the
// bar's figures, so the caller must know that the bar is full. Either callback may be null.
engine::Routine MapProgress::RewardIfProgressFinished(std::function<engine::Routine()> routineToCheck,
                                                      std::function<engine::Routine()> afterRoutine) {
    const std::string name(data::EnumName(mapProgressType));
    badgeDataList = SavedBadges();
    if ((menuSystem && menuSystem->MenuChangeLock()) || badgeDataList.IsProgressCompleted(mapID, name)) co_return;
    if (claimRewardButton) claimRewardButton->GetObject().SetActive(false);
    if (completedIconObject) completedIconObject->SetActive(true);
    // The badge is saved before the first wait, so a second call made while routineToCheck runs
    // finds it completed and ends without another reward.
    badgeDataList.AddProgressCompleted(mapID, name);
    SaveManager::SaveTheObject(SaveManager::kBadgeDataList, badgeDataList);
    if (routineToCheck) co_await routineToCheck();
    auto& common = data::CommonDataManager::Instance;
    // Without the reward list, the menu or the popup the reward is skipped, yet the badge stays
    // saved and afterRoutine still runs.
    if (common && common->possibleRewardList && menuSystem && rewardPopup) {
        const data::CurrencyReward reward = common->possibleRewardList->SelectRandomReward(1);
        menuSystem->ShowScreen(meta::RewardPopup::kScreenName, shell::MenuSystem::kDefaultFade, nullptr);
        rewardPopup->GiveReward(reward);
        Quorvex::Analytics::AnalyticsBroadcaster::LogEarnVirtualCurrency(
            "RewardPopUp", "Map_Progress", data::EnumName(reward.type), static_cast<float>(reward.amount));
        // The enum name completes the text key, as in "ProgressReward_Info_SlotUpgradeProgress".
        rewardPopup->SetText(fmt::format("ProgressReward_Info_{}", name));
    }
    if (afterRoutine) co_await afterRoutine();
}

void MapProgressBadge::Describe(engine::Fields<MapProgressBadge>& fields) {
    fields("badgeProgressImages", &MapProgressBadge::badgeProgressImages)("mapBadgeIcon",
                                                                          &MapProgressBadge::mapBadgeIcon);
}

void MapProgressBadge::SetBadgeIcon(const engine::SpriteName& sprite) {
    if (mapBadgeIcon && !sprite.Empty()) mapBadgeIcon->SetSprite(sprite.value);
}

// An index outside the list or an unset image is ignored, so callers need not know how many images
// there are.
void MapProgressBadge::SetBadgeProgressFillAmount(int imageIndex, float amount) {
    if (imageIndex < 0 || imageIndex >= static_cast<int>(badgeProgressImages.size())) return;
    if (auto& image = badgeProgressImages[static_cast<size_t>(imageIndex)]) image->SetFillAmount(amount);
}

void BadgeAnimController::Describe(engine::Fields<BadgeAnimController>& fields) {
    fields("greenFillBar", &BadgeAnimController::greenFillBar)(
        "mapIconTransform", &BadgeAnimController::mapIconTransform)("cheerParticle",
                                                                    &BadgeAnimController::cheerParticle);
}

// Moves the component's own object to x = 0 while it grows to 1.6 times its size, fills the bar,
// then takes it back. The steps last 0.5, 0.35, 1.25, 0.35 and 0.5 seconds, 2.95 in all.
engine::Routine BadgeAnimController::AnimationRoutine() {
    constexpr float kMove = 0.5f, kPause = 0.35f, kFill = 1.25f, kGrown = 1.6f;
    // The lambdas hold references and test them on each call, because the object or the bar may be
    // gone before the animation ends.
    engine::Ref<engine::Object> self = &GetObject();
    // The starting position is kept because the last move returns to it; y stays the same
    // throughout.
    const glm::vec3 home(GetObject().GetTransform().position, 0);
    if (greenFillBar) greenFillBar->SetFillAmount(0);
    shell::QuorvexLerpLikePro::VectorAction place = [self](glm::vec3 at) {
        if (self) self->SetPosition(glm::vec2(at));
    };
    shell::QuorvexLerpLikePro::VectorAction scale = [self](glm::vec3 by) {
        if (self) self->SetScale(by);
    };
    // Scaling is started on its own while the move is awaited, so the two run side by side for the
    // same kMove seconds. Awaiting both would play them one after the other.
    StartRoutine(shell::QuorvexLerpLikePro::LerpIEnumerator(kMove, glm::vec3(1), glm::vec3(kGrown), scale));
    co_await shell::QuorvexLerpLikePro::LerpIEnumerator(kMove, home, glm::vec3(0, home.y, home.z), place);
    co_await engine::Seconds(kPause);
    if (cheerParticle) cheerParticle->SetActive(true);
    engine::Ref<engine::Image> bar = greenFillBar;
    shell::QuorvexLerpLikePro::FloatAction fill = [bar](float amount) {
        if (bar) bar->SetFillAmount(amount);
    };
    co_await shell::QuorvexLerpLikePro::LerpIEnumerator(kFill, 0, 1, fill, 0);
    co_await engine::Seconds(kPause);
    StartRoutine(shell::QuorvexLerpLikePro::LerpIEnumerator(kMove, glm::vec3(kGrown), glm::vec3(1), scale));
    co_await shell::QuorvexLerpLikePro::LerpIEnumerator(kMove, glm::vec3(0, home.y, home.z), home, place);
}

// The album.

void MapProgressManager::Awake() {
    menuSystem = GetObject().FindInParents<shell::MenuSystem>();
    for (auto* bar : GetObject().FindAllInChildren<MapProgress>(true)) mapProgresses.emplace_back(bar);
    mapProgressBadge = GetObject().FindInChildren<MapProgressBadge>(true);
    mainCanvasGroup = GetObject().Find<engine::CanvasGroup>("Window/Page");
    mapImage = GetObject().Find<engine::Image>("Window/Page/MapImage");
    mapName = GetObject().Find<engine::Text>("Window/Page/MapName/Text");
    mapProgressBadgeList = data::ParsedAssets::FromResources<MapProgressBadgeList>(MapProgressBadgeList::kPath);
    const auto saved = SaveManager::GetTheObject<data::BadgeDataList>(SaveManager::kBadgeDataList);
    badgeDataList = saved.value_or(data::BadgeDataList());
    // An empty list is written on the first run, so that later reads find a stored one.
    if (!saved) SaveManager::SaveTheObject(SaveManager::kBadgeDataList, badgeDataList);
}

// Stopping the fade midway would leave the page partly transparent, so the alpha is put back to
// full along with the animator bool.
void MapProgressManager::ResetTheAnim() {
    StopRoutine(fade);
    if (auto* animator = GetObject().Get<engine::Animator>()) animator->SetBool(kShouldTurn, false);
    if (mainCanvasGroup) mainCanvasGroup->alpha = kFullAlpha;
}

void MapProgressManager::SetUpProgressDataWithAnim() {
    if (!mainCanvasGroup) {
        // With no canvas group there is nothing to fade, so the page is filled at once.
        SetUpProgressData();
        return;
    }
    // Ends a fade still running; otherwise two routines would set the same alpha when tabs are
    // switched quickly.
    ResetTheAnim();
    fade = StartRoutine(FadeAndSetUp());
}

// The page fades out, is filled while unseen, and fades back in.
engine::Routine MapProgressManager::FadeAndSetUp() {
    // mapID is read only after the fade-out, when SetUpProgressData runs, so it must be set before
    // this routine is started.
    engine::Ref<engine::CanvasGroup> page = mainCanvasGroup;
    shell::QuorvexLerpLikePro::FloatAction set = [page](float alpha) {
        if (page) page->alpha = alpha;
    };
    co_await shell::QuorvexLerpLikePro::LerpIEnumerator(kFadeOut, kFullAlpha, 0, set, 0);
    // Runs at alpha 0, so the change of picture, name and bars is not seen.
    SetUpProgressData();
    if (auto* animator = GetObject().Get<engine::Animator>()) animator->SetBool(kShouldTurn, true);
    co_await shell::QuorvexLerpLikePro::LerpIEnumerator(kFadeIn, 0, kFullAlpha, set, kFadeInDelay);
}

// Builds new map data on every call and replaces the former data. If the map has no pictures, the
// map image and the badge icon keep what they showed before.
void MapProgressManager::SetUpProgressData() {
    dataManager = std::make_shared<data::DataManager>(mapID);
    SetEachProgress(*dataManager);
    const auto* sprites = mapProgressBadgeList ? mapProgressBadgeList->GetMapBadgeSprites(mapID) : nullptr;
    if (mapImage && sprites && !sprites->mapSprite.Empty()) mapImage->SetSprite(sprites->mapSprite.value);
    if (mapName) mapName->SetText(Term(data::MapId::Text(mapID) + "Name"));
    if (mapProgressBadge && sprites) mapProgressBadge->SetBadgeIcon(sprites->mapBadgeSprite);
}

// Each bar's own type picks its figures, so the order of bars in the scene does not matter.
// Filling a bar also saves its badge if it is full.
void MapProgressManager::SetEachProgress(data::DataManager& data) {
    const auto* sprites = mapProgressBadgeList ? mapProgressBadgeList->GetMapBadgeSprites(mapID) : nullptr;
    const engine::SpriteName badge = sprites ? sprites->mapBadgeSprite : engine::SpriteName();
    for (auto& bar : mapProgresses) {
        if (!bar) continue;
        mapInfoProgressValues = GetProgressValues(data, bar->Type());
        bar->SetProgressInfo(mapID, mapInfoProgressValues.headlineString, mapInfoProgressValues.currentValue,
                             mapInfoProgressValues.totalValue, badge);
    }
}

// Static and free of page state, so a tab can count full bars without the album page. A missing
// table leaves 0 of 0, which callers treat as full.
MapInfoProgressValues MapProgressManager::GetProgressValues(const data::DataManager& data, MapProgressType type) {
    MapInfoProgressValues values;
    const auto& upgrades = data.UpgradeInfo();
    bool saved = false;
    switch (type) {
        case MapProgressType::ItemUpgradeProgress:
            values.headlineString = Term("MapProgress_Name_Item");
            if (!data.ItemInfoList()) break;
            // Only rows that can be upgraded count, toward the progress as toward the total.
            for (const auto& row : data.ItemInfoList()->ItemInfos) {
                if (row.isNonUgradable) continue;
                const int level = SavedLevel(upgrades, data::UpgradableObject(row.ItemFoodType), saved);
                // Level 1 is the starting level and adds nothing. An item without a saved level
                // adds no progress, but its steps still count toward the total.
                if (saved) values.currentValue += level - 1;
                // The first entry stands for the starting level: four entries give 3 steps, and an
                // empty list gives 0 rather than -1.
                values.totalValue += std::max(0, static_cast<int>(row.FirstDetail.size()) - 1);
            }
            break;
        case MapProgressType::SlotUpgradeProgress:
            values.headlineString = Term("MapProgress_Name_Slot");
            if (!data.SlotInfoList()) break;
            for (const auto& row : data.SlotInfoList()->SlotInfos) {
                const int level = SavedLevel(upgrades, data::UpgradableObject(row.SlotType), saved);
                // Two slots at levels 4 and 2 give 3 + 1 = 4 of 6.
                if (saved) values.currentValue += level - 1;
                values.totalValue += kHighestUpgradeSteps;
            }
            break;
        case MapProgressType::StarCompletionProgress:
            values.headlineString = Term("MapProgress_Name_Star");
            values.currentValue = data.MapInfo() ? data.MapInfo()->TotalStarCount : 0;
            // Forty levels make a total of 120 stars.
            values.totalValue =
                data.LevelInfoList() ? kStarsPerLevel * static_cast<int>(data.LevelInfoList()->LevelList.size()) : 0;
            break;
        case MapProgressType::InteriorUpgradeProgress:
            values.headlineString = Term("MapProgress_Name_Interior");
            if (!data.InteriorInfoList()) break;
            for (const auto& row : data.InteriorInfoList()->InteriorInfos) {
                values.currentValue += SavedLevel(upgrades, data::UpgradableObject(row.ItemType), saved) - 1;
                values.totalValue += kHighestUpgradeSteps;
            }
            break;
    }
    return values;
}

void MapProgressManager::CloseAlbumWindow() {
    if (menuSystem) menuSystem->GoBack(kAlbumFade);
}

// Counters.

namespace MapAlbumNotification {

void MapAlbumButtonNotifier::Awake() {
    // The first notifier to wake keeps the shared place, and a later one does not replace it.
    if (!instance) instance = this;
    notificationParent = GetObject().Find("Notification");
    if (notificationParent) notificationText = notificationParent->FindInChildren<engine::Text>(true);
    if (notificationParent) notificationParent->SetActive(false);
}

void MapAlbumButtonNotifier::OnDestroy() {
    // Only the notifier that holds the shared place clears it, so destroying a second one leaves
    // the first reachable.
    if (instance.Get() == this) instance.Reset();
}

// Takes negative values when a tab has been looked at. From 5, adding -2 shows 3; adding -5 or
// less sets the total to 0 and hides the counter, so it never turns negative.
void MapAlbumButtonNotifier::AddToTotalEarnedBadgeNumber(int addValue) {
    if (totalEarnedBadgeNumber + addValue <= 0) {
        totalEarnedBadgeNumber = 0;
        if (notificationParent) notificationParent->SetActive(false);
        return;
    }
    totalEarnedBadgeNumber += addValue;
    if (notificationParent) notificationParent->SetActive(true);
    if (notificationText) notificationText->SetText(fmt::format("{}", totalEarnedBadgeNumber));
}

void MapAlbumNotificationIcon::Awake() {
    notificationParent = GetObject().Find("Marker");
    if (notificationParent) text = notificationParent->FindInChildren<engine::Text>(true);
    // The listener number is kept so that OnDestroy can take this icon off the shared event again.
    upgradeListener = InfoBox::onUpgradeEvent.Add(
        [this](int map, data::DataManager& data, const data::UpgradableObject& thing) {
            SetTheNotificationInfoOnUpgradeButtonPress(map, data, thing);
        },
        LifeFlag());
    badgeDataList = SavedBadges();
}

void MapAlbumNotificationIcon::OnDestroy() {
    InfoBox::onUpgradeEvent.Remove(upgradeListener);
}

// Adds one to this icon and one to the album button's total if the bar is full and its badge is
// not yet saved. It does not redraw the icon, so callers follow it with SetTheCurrentValueAndText.
// With no notifier awake, only the icon's own count grows.
void MapAlbumNotificationIcon::Count(const data::DataManager& data, MapProgressType type) {
    if (badgeDataList.IsProgressCompleted(mapID, std::string(data::EnumName(type)))) return;
    const MapInfoProgressValues values = MapProgressManager::GetProgressValues(data, type);
    if (values.currentValue < values.totalValue) return;
    ++currentValue;
    if (auto* notifier = MapAlbumButtonNotifier::Instance()) notifier->AddToTotalEarnedBadgeNumber(1);
}

// Meant to run once per icon: its own count restarts at zero, while the album button's total only
// gains, so a repeat would add the same bars to the total again.
void MapAlbumNotificationIcon::SetEveryProgressValue(int mapNumber, data::DataManager& data) {
    badgeDataList = SavedBadges();
    // Stays -1 for a map that cannot be used, which hides the marker just as 0 does.
    int result = -1;
    if (MapProgressTabToggleButton::IsUsable(mapNumber)) {
        currentValue = 0;
        for (auto type : {MapProgressType::SlotUpgradeProgress, MapProgressType::ItemUpgradeProgress,
                          MapProgressType::InteriorUpgradeProgress, MapProgressType::StarCompletionProgress})
            Count(data, type);
        result = currentValue;
    }
    SetTheCurrentValueAndText(result);
}

// Changes this icon only. Whoever lowers the count must take the same amount from the album
// button's total.
void MapAlbumNotificationIcon::SetTheCurrentValueAndText(int value) {
    if (value <= 0) {
        currentValue = 0;
        if (notificationParent) notificationParent->SetActive(false);
        return;
    }
    currentValue = value;
    if (notificationParent) notificationParent->SetActive(true);
    if (text) text->SetText(fmt::format("{}", value));
}

void MapAlbumNotificationIcon::SetTheNotificationInfoOnUpgradeButtonPress(int mapIDCheck, data::DataManager& data,
                                                                          const data::UpgradableObject& thing) {
    // The event is shared by the icons of different maps, so upgrades elsewhere are dropped here.
    if (mapIDCheck != mapID) return;
    badgeDataList = SavedBadges();
    // An interior item is tested for first, then a slot, and whatever is left counts as an item.
    // Stars are not recounted, since an upgrade does not earn them.
    const MapProgressType type = thing.interiorItemType != data::InteriorItemType::None
                                     ? MapProgressType::InteriorUpgradeProgress
                                 : thing.slotObject != kitchen::SlotType::None ? MapProgressType::SlotUpgradeProgress
                                                                               : MapProgressType::ItemUpgradeProgress;
    Count(data, type);
    // Count changes only the number, so the marker and its text are brought up to date here.
    SetTheCurrentValueAndText(currentValue);
}

}  // namespace MapAlbumNotification

// Tabs and buttons.

bool MapProgressTabToggleButton::IsUsable(int mapID) {
    const std::string map = data::MapId::Text(mapID);
    return data::ParsedAssets::FromResources<data::ItemInfoList>("Data/" + map + "/ItemInfoList") &&
           SaveManager::GetIsMapPurchased(map);
}

void MapProgressTabToggleButton::Awake() {
    ToggleType::Awake();
    mapProgressManager = GetObject().FindInParents<MapProgressManager>();
    notificationIcon = GetObject().FindInChildren<MapAlbumNotification::MapAlbumNotificationIcon>(true);
    mapTabNameText = GetObject().FindInChildren<engine::Text>(true);
    // The original colour is kept so that OnEnable can dim from it and restore it however often
    // the tab is shown.
    if (mapTabNameText) mapTabNameColour = mapTabNameText->color;
    if (!notificationIcon) return;
    // Must come before the count, because Count looks up badges under the icon's own map number,
    // not the one passed in.
    notificationIcon->SetMapID(mapID);
    data::DataManager data(mapID);
    notificationIcon->SetEveryProgressValue(mapID, data);
}

// Checks the map anew at each showing, so a map bought since then becomes selectable. The tab of
// the lowest-numbered bought map then opens its page.
void MapProgressTabToggleButton::OnEnable() {
    const bool usable = IsUsable(mapID);
    if (!usable) {
        if (toggle) toggle->interactable = false;
        if (mapTabNameText) mapTabNameText->color = mapTabNameColour.WithAlpha(kDimmedTab);
        return;
    }
    if (mapTabNameText) mapTabNameText->color = mapTabNameColour;
    if (toggle) toggle->interactable = true;
    // Map 1 is the fallback when none of the maps 0 to 9 is bought. If 2 and 4 are bought, the
    // search stops at 2.
    int firstBought = 1;
    for (int map = 0; map <= 9; ++map)
        if (SaveManager::GetIsMapPurchased(data::MapId::Text(map))) {
            firstBought = map;
            break;
        }
    if (mapID != firstBought || !toggle) return;
    if (!toggle->isOn) toggle->SetIsOn(true);
    // Needed when the toggle was already on and so did not change. If switching it on has already
    // started a fade, this call stops that one and begins again.
    SetUp();
}

void MapProgressTabToggleButton::OnDisable() {
    // Switched off silently, so hiding the album does not run ToggleValueChanged and the next
    // showing starts from the first bought map.
    if (toggle && toggle->isOn) toggle->SetIsOnWithoutNotify(false);
}

void MapProgressTabToggleButton::ToggleValueChanged(engine::Toggle& changed) {
    ToggleType::ToggleValueChanged(changed);
    // The tab being left also reports a change, and only the one switched on should fill the page.
    if (!changed.isOn) return;
    SetUp();
    if (!notificationIcon) return;
    // The icon's count must be taken off the total before it is set to zero below. With 2 on this
    // tab and 5 in total, the album button drops to 3.
    if (auto* notifier = MapAlbumNotification::MapAlbumButtonNotifier::Instance())
        notifier->AddToTotalEarnedBadgeNumber(-notificationIcon->CurrentValue());
    notificationIcon->SetTheCurrentValueAndText(0);
}

void MapProgressTabToggleButton::SetUp() {
    if (!mapProgressManager) return;
    // The number goes first because the fade reads it later, when the page is dark.
    mapProgressManager->SetMapID(mapID);
    mapProgressManager->SetUpProgressDataWithAnim();
}

void MapProgressAlbumButton::OnButtonClick(const std::string& tag) {
    ButtonType::OnButtonClick(tag);
    if (auto* menus = GetObject().FindInParents<shell::MenuSystem>())
        menus->ShowScreen(MapProgressManager::kScreenName, kAlbumFade, nullptr);
}

void MapProgressAlbumCloseButton::OnButtonClick(const std::string& tag) {
    ButtonType::OnButtonClick(tag);
    auto* album = GetObject().FindInParents<MapProgressManager>();
    if (!album) return;
    // The fade is stopped and the page made fully visible before the menu goes back, so a close in
    // mid-fade does not leave the page half transparent.
    album->ResetTheAnim();
    album->CloseAlbumWindow();
}

}  // namespace world

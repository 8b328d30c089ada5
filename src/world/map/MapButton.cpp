/*
 * Runs one island of the world map, from its look to what a tap on it opens. Awake finds the
 * objects, then Start reads price and star requirement by map id, so the id has to be set before
 * Start. IconSetter picks one of four looks, testing under construction first, then bought, then
 * enough stars, and locked last. A tap fills the one MapInfoSetter window that the islands share,
 * then leads to the construction window, the buy window or the level list. The bought flag is read
 * again from the save in both places, since it can change after Start.
 */
#include "MapButton.h"

#include <cmath>

#include <fmt/format.h>

#include "MapButtonInitializer.h"
#include "MapInfoSetter.h"
#include "UnlockedAnimationController.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/common/CommonDataManager.h"
#include "data/maps/MapRequirementsInfo.h"
#include "data/save/MapId.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizedText.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/developer/Cheater.h"
#include "shell/menus/MenuSystem.h"
#include "shell/sound/SoundManagerWwise.h"

namespace world {

ENGINE_TYPE(MapButton);

namespace {

using Quorvex::Analytics::AnalyticsBroadcaster;

constexpr const char* kPopupActivatedEvent = "Popup_Activated";
constexpr const char* kMapIDParameter = "Map_ID";
constexpr const char* kDiscountTerm = "Campaign_Discount";
constexpr const char* kDiscountFallback = "{0}% OFF";
constexpr const char* kNameTerm = "Map{:02}Name";
constexpr float kAnalyticsValue = 1;
// The name ribbon's colour tells the state at a glance: red once bought, teal for sale, purple
// while out of reach.
constexpr const char* kRibbonBought = "ui/ribbon-red";
constexpr const char* kRibbonForSale = "ui/ribbon-teal";
constexpr const char* kRibbonOutOfReach = "ui/ribbon-purple";

// Gives 0 while there is no common data or profile, so a map that needs stars then counts as out
// of reach.
int TotalStars() {
    const auto& common = data::CommonDataManager::Instance;
    return common && common->profileInfo ? common->profileInfo->TotalStars : 0;
}

}  // namespace

void MapButton::Describe(engine::Fields<MapButton>& fields) {
    fields.Inherit<shell::ButtonType>();
    fields("coinPrice", &MapButton::coinPrice)("diamondPrice", &MapButton::diamondPrice)(
        "totalStarsInGame", &MapButton::totalStarsInGame)("mapID", &MapButton::mapID)(
        "mapSprite", &MapButton::mapSprite)("requiredStarAmount", &MapButton::requiredStarAmount)(
        "isUnderConstruction", &MapButton::isUnderConstruction)("isPurchased", &MapButton::isPurchased);
}

std::string MapButton::MapIDText() const {
    return data::MapId::Text(mapID);
}

int MapButton::MapIndex() const {
    const auto* maps = data::MapRequirementsInfo::Instance();
    return maps ? maps->GetMapIndexByMapID(mapID) : 1;
}

void MapButton::Awake() {
    ButtonType::Awake();
    engine::Scene* scene = GetObject().GetScene();
    if (scene) menuSystem = scene->Root().FindInChildren<shell::MenuSystem>(true);
    if (menuSystem) {
        engine::Object& menus = menuSystem->GetObject();
        // The window is looked up by name directly under the menu system. If it is not found here,
        // a tap logs an error and stops.
        if (engine::Object* window = menus.Find(MapInfoSetter::kScreenName))
            mapInfoSetter = window->Get<MapInfoSetter>();
        unlockAnimation = menus.FindInChildren<UnlockedAnimationController>(true);
        mapIconList = menus.FindInChildren<MapButtonInitializer>(true);
    }
    if (engine::Object* text = GetObject().Find("ForSaleText")) {
        forSaleText = text;
        text->SetActive(false);
    }
    if (engine::Object* text = GetObject().Find("StarCount/Text")) requiredStarText = text->Get<engine::Text>();
    buttonImage = GetObject().Get<engine::Image>();
    // The state tint goes on this parent image, while the state icon goes on the button's own
    // image.
    if (engine::Object* parent = GetObject().Parent()) parentImage = parent->Get<engine::Image>();
    shineButtonEffect = GetObject().Find("ShineButtonEffect");
    campaignButtonBadge = GetObject().Find("CampaignButtonBadge");
    completedSign = GetObject().Find("CompletedBadge");
}

void MapButton::Start() {
    const auto* maps = data::MapRequirementsInfo::Instance();
    totalStarsInGame = TotalStars();
    if (maps) {
        // The table's values replace whatever was set through Describe.
        coinPrice = maps->GetCoinByMapID(mapID);
        diamondPrice = maps->GetDiamondByMapID(mapID);
        requiredStarAmount = maps->GetStarByMapID(mapID);
        // The remote changes of the map table apply when the main menu starts, after the islands
        // were placed: the building state is taken again from the table as it is now.
        for (const auto& row : maps->mapRequirementsArray)
            if (row.mapID == mapID) isUnderConstruction = row.isUnderConstruction;
    }
    if (shell::Cheater::IsActive && shell::Cheater::Instance && shell::Cheater::Instance->initialRequirementStars > 0)
        requiredStarAmount = shell::Cheater::Instance->initialRequirementStars;
    // With 12 stars held and 30 needed this reads "12/30". IconSetter decides whether the counter
    // is seen.
    if (requiredStarText) requiredStarText->SetText(fmt::format("{}/{}", totalStarsInGame, requiredStarAmount));
    ShowName();
    // The first map in the unlock order costs nothing: it is written as bought here, before
    // IconSetter reads the flag below.
    if (MapIndex() == 1 && !data::SaveManager::GetIsMapPurchased(MapIDText()))
        data::SaveManager::SaveIsMapPurchased(MapIDText(), true);
    mapInfo = data::SaveManager::GetMapInfo(MapIDText(), data::SaveManager::kMapInfoVersion);
    // A map without a record gets an empty one for its forty levels, saved at once. After this
    // mapInfo holds a value, which the badge line below relies on.
    if (!mapInfo) {
        mapInfo = data::MapInfo(kMapLevelCount);
        data::SaveManager::SaveMapInfo(MapIDText(), data::SaveManager::kMapInfoVersion, mapInfo);
    }
    // Needs the exact full count: 40 levels of 3 stars make 120, and 119 leaves the badge off.
    if (completedSign) completedSign->SetActive(mapInfo->TotalStarCount == kDoneStarCount);
    IconSetter();
}

void MapButton::IconSetter() {
    isPurchased = data::SaveManager::GetIsMapPurchased(MapIDText());
    if (const auto* maps = data::MapRequirementsInfo::Instance()) requiredStarAmount = maps->GetStarByMapID(mapID);
    // Tested before the bought flag, so a bought map that is being built still shows the building
    // icon. Tint and interactable state stay as they were, and OnButtonClick has its own window
    // for such a tap.
    if (isUnderConstruction) {
        SetIcon(MapButtonInitializer::kUnderConstructionIcon);
        SetRibbon(kRibbonOutOfReach);
        ShowStarCounter(false);
        return;
    }
    if (isPurchased) {
        SetParentColor(white);
        SetIcon(MapButtonInitializer::kBoughtOrLockedIcon);
        SetRibbon(kRibbonBought);
        SetInteractable(true);
        SetBadgeShown(false);
        ShowStarCounter(false);
        return;
    }
    if (MapInfoSetter::HasEnoughStarsForMap(requiredStarAmount, TotalStars())) {
        // The id is saved before the animation is asked for, so whatever looks up the last
        // unlocked map from there on finds this one.
        data::SaveManager::SetLastUnlockedMapID(mapID);
        if (unlockAnimation) unlockAnimation->ShowAnimation();
        SetParentColor(white);
        SetIcon(MapButtonInitializer::kCanBeBoughtIcon);
        SetRibbon(kRibbonForSale);
        SetInteractable(true);
        ShowStarCounter(false);
        SetCampaignConditionForButton();
        return;
    }
    // Locked and bought share one icon; the dark tint, the purple ribbon and the visible star
    // counter set the locked island apart.
    SetParentColor(dark);
    SetIcon(MapButtonInitializer::kBoughtOrLockedIcon);
    SetRibbon(kRibbonOutOfReach);
    SetInteractable(false);
    SetBadgeShown(false);
    ShowStarCounter(true);
}

void MapButton::SetMapCampaign(bool isActive, float discountRatio) {
    if (!isActive) {
        SetBadgeShown(false);
        return;
    }
    SetBadgeShown(true);
    if (!campaignButtonBadge) return;
    auto* text = campaignButtonBadge->FindInChildren<engine::Text>(true);
    if (!text) return;
    // The translation is used as a format string with the percent as its argument; without the
    // term the English text stands in, so 0.3 gives "30% OFF".
    const std::string format = engine::Localization::HasTerm(kDiscountTerm)
                                   ? engine::Localization::Translate(kDiscountTerm)
                                   : kDiscountFallback;
    // Rounds to the nearest whole number instead of cutting off: 0.256 becomes 26, not 25. In the
    // default rounding mode an exact half goes to the even side, so 0.125 gives 12.
    const auto percent = static_cast<int>(std::nearbyint(discountRatio * 100.0f));
    text->SetText(engine::Localization::FixRightToLeft(fmt::format(fmt::runtime(format), percent)));
}

// Campaigns for a map come from the campaign offers; until one is offered the badge stays off.
void MapButton::SetCampaignConditionForButton() {
    SetBadgeShown(false);
}

// The window keeps the values of the island tapped before, so its fields are written anew here.
// Prices, picture and star requirement are this island's own, so the id passed should be its own
// too, as in OnButtonClick.
void MapButton::SetMapInfo(int forMapID) {
    if (!mapInfoSetter) return;
    MapInfoSetter& window = *mapInfoSetter;
    window.SetMapID(data::MapId::Text(forMapID));
    const auto* maps = data::MapRequirementsInfo::Instance();
    window.SetOrderMapID(maps ? maps->GetMapIndexByMapID(forMapID) : 1);
    const std::string name = engine::Localization::Translate(fmt::format(kNameTerm, forMapID));
    if (window.mapInfoName) window.mapInfoName->SetText(name);
    if (window.mapInfoNameBuyScreen) window.mapInfoNameBuyScreen->SetText(name);
    // Both costs go in before SetPriceOfMap, which hides the row of a currency whose cost is 0.
    window.SetCoinCost(coinPrice);
    window.SetDiamondCost(diamondPrice);
    window.SetPriceOfMap(true);
    window.ResetDownloadVariables();
    if (window.mapImage && !mapSprite.value.empty()) window.mapImage->SetSprite(mapSprite.value);
    const auto record = data::SaveManager::GetMapInfo(data::MapId::Text(forMapID), data::SaveManager::kMapInfoVersion);
    window.SetNumberOfCustomerServed(record ? record->TotalServedCustomers : 0);
    window.SetCollectedStarCount(record ? record->TotalStarCount : 0);
    window.SetLevelStarsNumber(TotalStars());
    if (window.requiredNumberText) window.requiredNumberText->SetText(std::to_string(requiredStarAmount));
    // Removes the old prices and the badge that a campaign may have left on the shared window.
    window.SetMapCampaign(false);
    // Builds the paths from the window's map id, so it depends on the SetMapID call at the top.
    window.SetDownloadAndSavePaths();
}

void MapButton::OnButtonClick(const std::string& tag) {
    // The base class is given kUntagged whatever tag came in.
    ButtonType::OnButtonClick(kUntagged);
    (void)tag;
    // Second chance for a menu system that Awake did not find.
    if (!menuSystem) {
        if (engine::Scene* scene = GetObject().GetScene())
            if (engine::Object* canvas = scene->Root().Find("MenuCanvas"))
                menuSystem = canvas->Get<shell::MenuSystem>();
    }
    if (!mapInfoSetter) {
        engine::Log::Error("MapButton: no map window for {}", MapIDText());
        return;
    }
    MapInfoSetter& window = *mapInfoSetter;
    // Has to run before any ListMemberActivator call, which makes the window's map the current
    // one.
    SetMapInfo(mapID);
    data::SaveManager::SetClickIslandOrderID(MapIndex());
    if (isUnderConstruction) {
        window.ListMemberActivator(MapInfoSetter::kConstructionWindow);
        SendPopupActivated("MapUnderConstruction");
        return;
    }
    isPurchased = data::SaveManager::GetIsMapPurchased(MapIDText());
    if (!isPurchased) {
        if (auto& sounds = shell::SoundManagerWwise::Instance)
            sounds->PlayEvent(shell::SoundManagerWwise::ui_chain_locked);
        window.ListMemberActivator(MapInfoSetter::kBuyWindow);
        // The same star test as in IconSetter, so look and window agree. When it fails, the window
        // shows the locked notice in place of the buy button.
        const bool reachable = MapInfoSetter::HasEnoughStarsForMap(requiredStarAmount, TotalStars());
        window.ShowBuyButton(reachable);
        SendPopupActivated(reachable ? "MapPurchase" : "MapLocked");
        return;
    }
    // A bought map that is ready goes straight to its level list. Otherwise the buy window serves
    // as the download window, with the progress shown and the price texts hidden because the map
    // is already paid for.
    if (IsReadyToPlay()) {
        if (auto& common = data::CommonDataManager::Instance) common->SetDataManager(mapID);
        if (menuSystem) menuSystem->ShowScreen(shell::MenuSystem::kLevelMenuName, kLevelMenuFade, nullptr);
    } else {
        window.ListMemberActivator(MapInfoSetter::kBuyWindow);
        window.ResetDownloadProgress(true);
        window.ShowBuyButton(true);
        window.SetPriceOfMap(false);
        // With the flag cleared here, the BuyButtonInteractable line after the branch leaves the
        // button enabled for starting the download.
        window.SetIsDownloading(false);
    }
    window.BuyButtonInteractable(!window.IsDownloading());
    SendPopupActivated("MapInfo");
}

// hasDownloadCompleted looks at the paths of the map the window was last filled for, hence the id
// comparison. Without it, a finished download of map 4 in the window would make map 5 look ready.
// Map 1 needs no check, and the last test finds maps that ship with the game.
bool MapButton::IsReadyToPlay() const {
    if (mapID == 1) return true;
    if (mapInfoSetter && mapInfoSetter->MapID() == MapIDText() && mapInfoSetter->hasDownloadCompleted()) return true;
    return MapInfoSetter::IsInstalledInResources(MapIDText());
}

void MapButton::SendPopupActivated(const char* item) const {
    // Passed by address, so the local has to live until the call returns. The id goes out in its
    // text form, such as "Map03".
    const Quorvex::Analytics::TextParams texts{{kMapIDParameter, MapIDText()}};
    AnalyticsBroadcaster::LogCustomEvent(kPopupActivatedEvent, item, kAnalyticsValue, nullptr, &texts);
}

void MapButton::SetIcon(int kind) {
    if (!buttonImage || !mapIconList) return;
    // A kind without an icon leaves the present sprite in place.
    if (const engine::Image* icon = mapIconList->Icon(kind)) buttonImage->SetSprite(icon->sprite.value);
}

// The name follows the language when the ribbon's text is a localised one.
void MapButton::ShowName() {
    engine::Object* name = GetObject().Find("NameRibbon/Name");
    if (!name) return;
    const std::string term = fmt::format(kNameTerm, mapID);
    if (auto* localized = name->Get<engine::LocalizedText>()) {
        localized->SetTerm(term);
        localized->Refresh();
    } else if (auto* text = name->Get<engine::Text>()) {
        // A plain text receives the finished translation once, and keeps it until ShowName runs
        // again.
        text->SetText(engine::Localization::Translate(term));
    }
}

void MapButton::SetRibbon(const char* sprite) {
    engine::Object* ribbon = GetObject().Find("NameRibbon");
    if (auto* image = ribbon ? ribbon->Get<engine::Image>() : nullptr) image->SetSprite(sprite);
}

void MapButton::ShowStarCounter(bool shown) {
    if (!requiredStarText) return;
    // Switches the text's parent, so whatever else sits in the counter appears and disappears with
    // the number.
    if (engine::Object* counter = requiredStarText->GetObject().Parent()) counter->SetActive(shown);
}

void MapButton::SetParentColor(engine::Color32 color) {
    if (parentImage) parentImage->color = color.ToColor();
}

void MapButton::SetInteractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void MapButton::SetBadgeShown(bool shown) {
    if (campaignButtonBadge) campaignButtonBadge->SetActive(shown);
}

}  // namespace world

/*
 * Runs the map window's smaller parts: the progress bar, the buy and start buttons and the
 * campaign frame. The buy button takes the map and its costs from the MapInfoSetter above it, and
 * a click either starts that window's download or begins a purchase. A purchase has two steps: the
 * click checks the balance and closes the menu, then the menu's callback takes the money, records
 * ownership and refreshes the world map. No money moves before that callback.
 */
#include "MapInfoWindow.h"

#include "LastLevelPlayButton.h"
#include "MapButton.h"
#include "MapInfoSetter.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/common/GeneralDataCollecter.h"
#include "data/save/SaveBatch.h"
#include "data/save/SaveManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizedText.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "meta/rewards/CoinConverter.h"
#include "shell/menus/MenuSystem.h"
#include "shell/sound/SoundManagerWwise.h"
#include "shell/warnings/WarningPopupManager.h"

namespace world {

ENGINE_TYPE(MapInfoWindow);
ENGINE_TYPE(AssetBundleDownloadProgressBar);
ENGINE_TYPE(MapBuyButton);
ENGINE_TYPE(MapStartButton);
ENGINE_TYPE(CampaignFrameBuyScreen);

namespace {

using Quorvex::Analytics::AnalyticsBroadcaster;

constexpr const char* kPurchaseCategory = "Map_Purchase";
constexpr const char* kUnlockedProperty = "Is_{}_Unlocked";
constexpr const char* kNoDiamondWarning = "NoDiamondPopupMenu";
constexpr const char* kUnlockTrigger = "Unlock";
constexpr float kPercent = 100;

}  // namespace

void AssetBundleDownloadProgressBar::Describe(engine::Fields<AssetBundleDownloadProgressBar>& fields) {
    fields("fill", &AssetBundleDownloadProgressBar::fill);
}

void AssetBundleDownloadProgressBar::Awake() {
    // A fill that is already set wins; the image on the bar's own object is only the fallback.
    if (!fill) fill = GetObject().Get<engine::Image>();
}

void AssetBundleDownloadProgressBar::SetProgressRatio(int progress) {
    // Turns a whole percent into a fraction, so 45 fills 0.45 of the bar. Nothing is clamped here;
    // the caller keeps progress within 0 to 100.
    if (fill) fill->SetFillAmount(static_cast<float>(progress) / kPercent);
}

void MapBuyButton::Describe(engine::Fields<MapBuyButton>& fields) {
    fields.Inherit<shell::ButtonType>();
}

void MapBuyButton::Awake() {
    ButtonType::Awake();
    if (auto* text = GetObject().Find("BuyText")) buyText = text->Get<engine::Text>();
    mapInfoSetter = GetObject().FindInParents<MapInfoSetter>();
    menuSystem = GetObject().FindInParents<shell::MenuSystem>();
}

void MapBuyButton::OnEnable() {
    // Each time the button is enabled it accepts a purchase again, even if an earlier one never
    // reached its callback.
    purchasePending = false;
    if (!buyText || !mapInfoSetter) return;
    const bool bought = data::SaveManager::GetIsMapPurchased(mapInfoSetter->MapID());
    const char* term = bought ? kDownloadTerm : kUnlockTerm;
    // A label with a LocalizedText gets the term itself, and that component renders it; a plain
    // label gets the translated string.
    if (auto* localized = buyText->GetObject().Get<engine::LocalizedText>()) {
        localized->SetTerm(term);
        localized->Refresh();
    } else {
        buyText->SetText(engine::Localization::Translate(term));
    }
}

void MapBuyButton::OnButtonClick(const std::string& tag) {
    ButtonType::OnButtonClick(kUntagged);
    (void)tag;
    if (!mapInfoSetter || purchasePending) return;
    MapInfoSetter& window = *mapInfoSetter;
    // Ownership is tested before any price, so a bought map never meets the money warnings. If its
    // content ships with the game, the click does nothing more.
    if (data::SaveManager::GetIsMapPurchased(window.MapID())) {
        if (!MapInfoSetter::IsInstalledInResources(window.MapID())) window.SetBuyButtonForDownloadingAssets();
        return;
    }
    auto* warnings = shell::WarningPopupManager::Instance();
    // Coins are checked before diamonds and each failure returns, so a player short of both sees
    // only the coin popup.
    if (!data::SaveManager::HasSufficientMoney(data::MoneyType::Coin, window.CoinCost())) {
        if (warnings && warnings->CoinConverter())
            warnings->CoinConverter()->SetAndShowNotEnoughCoinPopup(window.CoinCost());
        return;
    }
    if (!data::SaveManager::HasSufficientMoney(data::MoneyType::Diamond, window.DiamondCost())) {
        if (warnings) warnings->ShowWarningByName(kNoDiamondWarning);
        return;
    }
    // Leaves before purchasePending is set; otherwise the button would stay locked with no
    // callback to release it.
    if (!menuSystem) return;
    // The window may stay clickable while it closes: one press buys once.
    purchasePending = true;
    // The callback runs through a Ref that it tests first, so it does nothing if the button is
    // gone by then.
    engine::Ref<MapBuyButton> self(this);
    menuSystem->GoBack(0, [self] {
        if (self) self->CompletePurchase();
    });
}

void MapBuyButton::CompletePurchase() {
    purchasePending = false;
    if (!mapInfoSetter) return;
    const std::string mapID = mapInfoSetter->MapID();
    const int coins = mapInfoSetter->CoinCost();
    const int diamonds = mapInfoSetter->DiamondCost();
    // Ownership is checked again before paying, so a map that became owned since the click is not
    // charged twice.
    if (data::SaveManager::GetIsMapPurchased(mapID)) return;
    // Lives until the method returns, so both payments and the ownership mark happen within one
    // batch.
    const data::SaveBatch payAndOwn;
    data::SaveManager::DecreaseMoneyTypeCount(data::MoneyType::Coin, coins);
    data::SaveManager::DecreaseMoneyTypeCount(data::MoneyType::Diamond, diamonds);
    AnalyticsBroadcaster::LogSpendVirtualCurrency(kPurchaseCategory, mapID, "Coin", float(coins));
    AnalyticsBroadcaster::LogSpendVirtualCurrency(kPurchaseCategory, mapID, "Diamond", float(diamonds));
    data::SaveManager::SaveIsMapPurchased(mapID, true);
    AnalyticsBroadcaster::SetUserProperties(fmt::format(kUnlockedProperty, mapID), std::string_view("true"), nullptr,
                                            nullptr);
    if (auto* collector = data::GeneralDataCollecter::Instance()) collector->UpdatePurchasedMaps();
    engine::Scene* scene = GetObject().GetScene();
    if (!scene) return;
    for (MapButton* island : scene->Root().FindAllInChildren<MapButton>(true)) {
        if (island->MapIDText() != mapID) continue;
        // The icon is refreshed before the parent is looked up, so a button without a parent still
        // shows the new state.
        island->IconSetter();
        engine::Object* parent = island->GetObject().Parent();
        if (!parent) continue;
        if (auto* animator = parent->FindInChildren<engine::Animator>()) animator->SetTrigger(kUnlockTrigger);
        if (auto* particles = parent->FindInChildren<engine::ParticleSystem>(true)) {
            // The effect's object is activated before Play, since it may be inactive until the
            // unlock. The sound belongs to the effect: no particle system, no sound.
            particles->GetObject().SetActive(true);
            particles->Play();
            if (auto& sounds = shell::SoundManagerWwise::Instance)
                sounds->PlayEvent(shell::SoundManagerWwise::ui_chain_locked);
        }
    }
    if (auto* play = scene->Root().FindInChildren<LastLevelPlayButton>()) play->SetTheTextsOfPlayButton();
}

void MapStartButton::Describe(engine::Fields<MapStartButton>& fields) {
    fields.Inherit<shell::ButtonType>();
    fields("bundleLoadRequest", &MapStartButton::bundleLoadRequest)("additionalTime", &MapStartButton::additionalTime);
}

void MapStartButton::OnButtonClick(const std::string& tag) {
    (void)tag;
    ButtonType::OnButtonClick(kUntagged);
}

void CampaignFrameBuyScreen::Describe(engine::Fields<CampaignFrameBuyScreen>& fields) {
    fields("isCampaignActive", &CampaignFrameBuyScreen::isCampaignActive)("campaignMapID",
                                                                          &CampaignFrameBuyScreen::campaignMapID);
}

void CampaignFrameBuyScreen::OnEnable() {
    if (GetObject().ChildCount() == 0) return;
    const auto* window = GetObject().FindInParents<MapInfoSetter>();
    // Switches the first child, not its own object, so the component stays active and OnEnable can
    // run again. A changed flag or map shows only at the next enable.
    GetObject().Child(0).SetActive(isCampaignActive && window && window->MapID() == campaignMapID);
}

}  // namespace world

/*
 * Builds the starter pack as a product campaign on waking and announces it to listeners when a
 * scene loads or ShowStarter is called. The announcement depends on level progress, on the player
 * not being a purchaser and on no tutorial running in the level menu.
 */
#include "StarterPackSpecialOffer.h"

#include "CampaignManager.h"
#include "commerce/purchases/QuorvexPurchaser.h"
#include "data/common/CommonDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "tutorial/menu/FocusMaskManager.h"

namespace commerce {

ENGINE_TYPE(StarterPackSpecialOffer);

void StarterPackSpecialOffer::Describe(engine::Fields<StarterPackSpecialOffer>& fields) {
    fields.Call("ShowStarter", &StarterPackSpecialOffer::ShowStarter);
}

void StarterPackSpecialOffer::Awake() {
    // Only an object that finds no instance clears the offers; a later one just replaces the entry
    // under the same product id.
    if (!instance) {
        instance = this;
        ActivatedSpecialOffers.clear();
    }
    campaignManager = GetObject().Get<CampaignManager>();
    engine::Scenes::OnLoaded.Add(this, &StarterPackSpecialOffer::OnSceneLoaded);
    ActivatedSpecialOffers[kProductID] = MakeStarterPack();
}

void StarterPackSpecialOffer::OnDestroy() {
    engine::Scenes::OnLoaded.Remove(this, &StarterPackSpecialOffer::OnSceneLoaded);
    // A second object going away must not unset the first.
    if (instance.Get() == this) instance = nullptr;
}

std::shared_ptr<ProductCampaignData> StarterPackSpecialOffer::MakeStarterPack() {
    const engine::Date now = engine::Clock::Now();
    std::vector<std::string> pictures;
    const auto* list = QuorvexPurchaser::ProductList();
    if (const auto* product = list ? list->GetProduct(kProductID) : nullptr)
        pictures.push_back(product->ProductSprite.value);
    // The window reaches equally far to both sides of the moment of waking, so the pack starts out
    // in the middle of it.
    const CampaignData campaign(kProductID, "inAppDiscount", true, now.AddDays(-kWindowDays), now.AddDays(kWindowDays),
                                {}, pictures, "");
    // Without catalogue rewards the pack carries an empty MoneyValue.
    const data::MoneyValue* rewards = QuorvexPurchaser::GetOldProductMoneyVal(kProductID);
    constexpr float kHalfPrice = 0.5f;
    constexpr float kValidForHours = 10;
    return std::make_shared<ProductCampaignData>(campaign, kProductID, "Pack_Starter", "RemoveAdsBuying", kHalfPrice,
                                                 rewards ? *rewards : data::MoneyValue(), 0.0f, kValidForHours,
                                                 CampaignUIMenu::StarterPack);
}

void StarterPackSpecialOffer::OnSceneLoaded(engine::Scene&) {
    // With nobody listening the progress checks would be pointless, so they are skipped.
    if (!ActivatedSpecialOffers.empty() && SpecialOffersChanged.HasListeners()) ShowStarter();
}

void StarterPackSpecialOffer::ShowStarter() {
    auto* common = data::CommonDataManager::Instance.Get();
    if (!common || !common->CommonProgressInfo()) return;
    const int done = common->GetCompletedLevelCount(1);
    // Both level bounds are inclusive. A failed check raises nothing, so listeners are not told to
    // withdraw an offer announced earlier.
    if (done < kFirstLevelsDone || done > kLastLevelsDone || common->CommonProgressInfo()->isPurchaser) return;
    const auto* focus = tutorial::FocusMaskManager::Instance.Get();
    // A scene without a FocusMaskManager counts as having no tutorial.
    if (focus && focus->IsTutorialContinues(kLevelMenu)) return;
    SpecialOffersChanged.Raise(ActivatedSpecialOffers);
}

}  // namespace commerce

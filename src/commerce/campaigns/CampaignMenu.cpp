/*
 * Pages the popup through the active product offers and sells the one drawn. Opening and the arrow
 * buttons settle the index, then draw through ChangeActiveCampaign, which switches on the fitting
 * layout, records the offer's rewards and keeps the offer in `shown`. Buying and late pictures go
 * by `shown`, not by the index, because a close moves the index on without drawing. The offer list
 * has to be set before ShowCampaignPopUp, which hides the main-menu button when it finds the list
 * empty.
 */
#include "CampaignMenu.h"

#include "CampaignUISetter.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "commerce/purchases/QuorvexPurchaser.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "shell/developer/Cheater.h"
#include "shell/menus/MenuSystem.h"

namespace commerce {

ENGINE_TYPE(CampaignButton);
ENGINE_TYPE(CampaignMenu);

namespace {

// Holds the index while there is no CommonVariables instance, so that Index() can return a
// reference in either case.
int fallbackIndex = 0;

}  // namespace

void CampaignMenu::Describe(engine::Fields<CampaignMenu>& fields) {
    fields.Inherit<shell::PopUpMenu>();
    fields("arrowButtonsParent", &CampaignMenu::arrowButtonsParent);
    fields.Call("ShowCampaign", &CampaignMenu::ShowCampaign)
        .Call("OnNextButtonClick", &CampaignMenu::OnNextButtonClick);
    fields.Call("OnPrevButtonClick", &CampaignMenu::OnPrevButtonClick)
        .Call("OnClickPurchase", &CampaignMenu::OnClickPurchase);
    fields.Call("HideCampaign", &CampaignMenu::HideCampaign);
}

void CampaignMenu::Awake() {
    shell::PopUpMenu::Awake();
    menuSystem = GetObject().FindInParents<shell::MenuSystem>();
    if (auto* scene = GetObject().GetScene()) campaignButton = scene->Root().FindInChildren<CampaignButton>(true);
    for (auto* setter : GetObject().FindAllInChildren<CampaignUISetter>(true)) campaignUISetter.emplace_back(setter);
}

int& CampaignMenu::Index() const {
    auto* variables = data::CommonVariables::Instance.Get();
    return variables ? variables->CurrentCampaignIndex : fallbackIndex;
}

// Null for an index outside the list, as when a shorter list has replaced a longer one: index 3
// with two offers gives null, and both Show methods then go back to 0.
const ProductCampaignData* CampaignMenu::Current() const {
    const int index = Index();
    if (index < 0 || index >= static_cast<int>(activeProductCampaigns.size())) return nullptr;
    return activeProductCampaigns[static_cast<size_t>(index)].get();
}

bool CampaignMenu::Allowed() const {
    // The developer switch stands in for the experience level only; the menu system and the store
    // must be up in either case.
    const bool developerSwitch =
        shell::Cheater::IsActive && shell::Cheater::Instance && shell::Cheater::Instance->CheaterOptions.EnableCampaign;
    const bool experienced = data::SaveManager::GetExperienceLevel() > 1;
    return (developerSwitch || experienced) && menuSystem && menuSystem->IsInitialized() &&
           QuorvexPurchaser::IsInitialized();
}

void CampaignMenu::ShowCampaignPopUp() {
    if (!Allowed() || activeProductCampaigns.empty()) {
        if (campaignButton) campaignButton->GetObject().SetActive(false);
        return;
    }
    if (!Current()) Index() = 0;
    DrawCurrent();
    auto* variables = data::CommonVariables::Instance.Get();
    // ShowCampaign sets this flag, so later calls only redraw the offer and show the button.
    // Without CommonVariables the popup does not open by itself.
    if (variables && !variables->IsCampaignPopUpShown) ShowCampaign();
    if (campaignButton) campaignButton->GetObject().SetActive(true);
    if (arrowButtonsParent) arrowButtonsParent->SetActive(activeProductCampaigns.size() >= 2);
}

void CampaignMenu::DrawCurrent() {
    if (const auto* campaign = Current()) ChangeActiveCampaign(*campaign);
}

// Drawn at every opening, so that what shows is the offer at the index.
void CampaignMenu::ShowCampaign() {
    if (!menuSystem) return;
    if (!Current()) Index() = 0;
    DrawCurrent();
    menuSystem->ShowScreen(this, 0, nullptr);
    if (auto* variables = data::CommonVariables::Instance.Get()) variables->IsCampaignPopUpShown = true;
    Quorvex::Analytics::AnalyticsBroadcaster::LogCustomEvent("Popup_Activated", "Campaign", 1);
}

// Offers are compared by address. A picture for another offer needs no redraw here, since that
// offer is drawn when the index reaches it.
void CampaignMenu::OnPictureArrived(const CampaignData& campaign) {
    if (shown.get() == &campaign) ChangeActiveCampaign(*shown);
}

void CampaignMenu::OnNextButtonClick() {
    if (activeProductCampaigns.empty()) return;
    const int count = static_cast<int>(activeProductCampaigns.size());
    Index() = (Index() + 1) % count;
    DrawCurrent();
}

void CampaignMenu::OnPrevButtonClick() {
    if (activeProductCampaigns.empty()) return;
    const int count = static_cast<int>(activeProductCampaigns.size());
    // Adding the count first keeps the remainder from going negative: with three offers, index 0
    // gives (3 + 0 - 1) % 3 = 2, the last one.
    Index() = (count + Index() - 1) % count;
    DrawCurrent();
}

void CampaignMenu::OnClickPurchase() {
    if (!shown) return;
    if (auto* variables = data::CommonVariables::Instance.Get()) variables->InitiatedPurchaseFrom = kScreenName;
    if (auto* purchaser = QuorvexPurchaser::Instance()) purchaser->BuyConsumable(shown->productID);
}

void CampaignMenu::HideCampaign() {
    if (!menuSystem) return;
    engine::Ref<CampaignMenu> self(this);
    // The index moves in the callback, by which time the menu may be gone or its list replaced, so
    // both are looked at again there.
    menuSystem->GoBack(kCloseFade, [self] {
        if (!self || self->activeProductCampaigns.empty()) return;
        const int count = static_cast<int>(self->activeProductCampaigns.size());
        self->Index() = (self->Index() + 1) % count;
    });
}

void CampaignMenu::ChangeActiveCampaign(const ProductCampaignData& campaign) {
    CampaignUISetter* setter = GetAndTurnOnUISetter(campaign.CampaignUIMenuType);
    // Has to come before SetCampaignUI, which reads the new rewards back from the purchaser by
    // product id.
    QuorvexPurchaser::SetProductMoneyValue(campaign.productID, campaign.moneyValue, campaign.amountIncreaseRatio);
    // Takes a share in the listed offer, so that it stays valid for Buy even after the list is
    // replaced.
    for (const auto& listed : activeProductCampaigns)
        if (listed.get() == &campaign) shown = listed;
    if (setter) setter->SetCampaignUI(campaign);
}

// With no match every layout ends up off and the result is null, which ChangeActiveCampaign allows
// for.
CampaignUISetter* CampaignMenu::GetAndTurnOnUISetter(CampaignUIMenu uiMenu) {
    CampaignUISetter* chosen = nullptr;
    for (auto& setter : campaignUISetter) {
        if (!setter) continue;
        const bool match = setter->CampaignUIMenuShown() == uiMenu;
        setter->GetObject().SetActive(match);
        if (match) chosen = setter.Get();
    }
    return chosen;
}

}  // namespace commerce

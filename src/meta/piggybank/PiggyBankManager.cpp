/*
 * Keeps one saved record of tier, collected diamonds and window end, and derives the popup's
 * contents from it. Awake loads the record or starts the first tier; Start then calls
 * SetPiggyBankValues, which renews an ended window, refreshes the visuals and sets the reward of
 * the tier's store product. CollectDiamonds adds to the record, and a completed purchase replaces
 * it with one for the next tier. Both paths save the record as they change it.
 */
#include "PiggyBankManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "PiggyBankAnimationController.h"
#include "PiggyBankButton.h"
#include "commerce/purchases/QuorvexPurchaser.h"
#include "data/records/MoneyValue.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/menus/MenuSystem.h"
#include "shell/toolkit/CountDownTimer.h"
#include "shell/widgets/PriceInfoArea.h"
#include "tutorial/menu/FocusMaskManager.h"

namespace meta {

ENGINE_TYPE(PiggyBankManager);

using data::SaveManager;

void PiggyBankManager::Describe(engine::Fields<PiggyBankManager>& fields) {
    fields("CompletedVisualsObject", &PiggyBankManager::CompletedVisualsObject)(
        "PurchaseButton", &PiggyBankManager::PurchaseButton)("CloseButton", &PiggyBankManager::CloseButton)(
        "PiggyTimer", &PiggyBankManager::PiggyTimer)("BarHolder", &PiggyBankManager::BarHolder)(
        "listOfGoalRewards", &PiggyBankManager::listOfGoalRewards);
    fields.Call("BuyCollectedDiamonds", &PiggyBankManager::BuyCollectedDiamonds);
}

void PiggyBankManager::Awake() {
    instance = this;
    if (BarHolder) {
        if (auto* threshold = BarHolder->Find("Threshold"))
            thresholdPriceInfoArea = threshold->FindInChildren<shell::PriceInfoArea>(true);
        if (auto* goal = BarHolder->Find("Goal")) goalPriceInfoArea = goal->FindInChildren<shell::PriceInfoArea>(true);
        barFill = BarHolder->Find<engine::Image>("BarFill");
        barText = BarHolder->Find<engine::Text>("BarText");
    }
    if (CompletedVisualsObject)
        goalPriceInfoAreaCompleted = CompletedVisualsObject->FindInChildren<shell::PriceInfoArea>(true);
    piggyAnim = GetObject().FindInChildren<PiggyBankAnimationController>(true);
    // The table is already filled when this runs, which StartWindow needs to look up the first
    // tier's hours.
    if (auto saved = SaveManager::GetTheObject<data::PiggyBankData>(SaveManager::kPiggyBankData)) {
        piggyBankData = *saved;
    } else {
        StartWindow(0);
    }
    if (CloseButton)
        CloseButton->onClick.AddListener(
            [this] {
                if (auto* menus = GetObject().FindInParents<shell::MenuSystem>()) menus->GoBack();
            },
            LifeFlag());
    if (PurchaseButton) PurchaseButton->onClick.AddListener(this, &PiggyBankManager::BuyCollectedDiamonds);
    commerce::QuorvexPurchaser::OnPurchaseCompletion.Add(this, &PiggyBankManager::OnPurchaseCompletion);
}

void PiggyBankManager::Start() {
    SetPiggyBankValues();
}

void PiggyBankManager::OnDestroy() {
    commerce::QuorvexPurchaser::OnPurchaseCompletion.Remove(this, &PiggyBankManager::OnPurchaseCompletion);
    // Cleared only while it still points here, so a manager that has since taken the place in its
    // own Awake is kept.
    if (instance.Get() == this) instance.Reset();
}

// With three tiers, index -1 gives the first and 3 the last. An empty table gives a blank static
// tier, so the returned reference stays valid.
const PiggyBankGoalData& PiggyBankManager::GetPiggyBankGoalData(int index) const {
    static const PiggyBankGoalData none;
    if (listOfGoalRewards.empty()) return none;
    const int last = static_cast<int>(listOfGoalRewards.size()) - 1;
    return listOfGoalRewards[static_cast<size_t>(std::clamp(index, 0, last))];
}

int PiggyBankManager::Threshold() const {
    // The same product as in SetPiggyBankValues, so CanPurchase and the button's state use one
    // limit: 80 diamonds for a goal of 100.
    return (CurrentTier().Goal * kThresholdShare).amount;
}

bool PiggyBankManager::CanPurchase() const {
    return piggyBankData.CollectedDiamonds >= Threshold();
}

void PiggyBankManager::StartWindow(int index) {
    // An empty table would make the last index -1; holding it at 0 keeps the bounds valid for the
    // clamp.
    const int last = std::max(0, static_cast<int>(listOfGoalRewards.size()) - 1);
    // Clamped before it is stored: after a purchase of the last of three tiers, index 3 becomes 2
    // and that tier repeats.
    index = std::clamp(index, 0, last);
    piggyBankData = data::PiggyBankData(GetPiggyBankGoalData(index).TimeInHours, index);
    Save();
}

void PiggyBankManager::Save() const {
    SaveManager::SaveTheObject(SaveManager::kPiggyBankData, piggyBankData);
}

void PiggyBankManager::SetShown(const engine::Ref<engine::Object>& object, bool shown) const {
    if (object) object->SetActive(shown);
}

void PiggyBankManager::SetPiggyBankValues() {
    // Done before anything else is read, since the tier, the end date and the count below must
    // come from the renewed record.
    if (piggyBankData.PiggyBankEndDate < engine::Clock::Now()) StartWindow(piggyBankData.PiggyBankIndex);
    const PiggyBankGoalData& tier = CurrentTier();
    const data::CurrencyReward& goal = tier.Goal;
    const data::CurrencyReward threshold = goal * kThresholdShare;
    if (PurchaseButton) PurchaseButton->SetInteractable(true);
    if (PiggyTimer) {
        PiggyTimer->SetEndDate(piggyBankData.PiggyBankEndDate);
        PiggyTimer->StartTimer();
    }
    const int collected = piggyBankData.CollectedDiamonds;
    data::CurrencyReward reward = goal;
    // With a goal of 100, 79 diamonds fill the bar to 0.79 and lock the button; 80 unlock it with
    // a reward of 80; 100 swap the bar for the completed visuals and keep the full goal as the
    // reward.
    if (collected < goal.amount) {
        SetShown(BarHolder, true);
        SetShown(CompletedVisualsObject, false);
        // A blank tier has a goal of 0, so the division is guarded.
        if (barFill) barFill->SetFillAmount(goal.amount > 0 ? static_cast<float>(collected) / goal.amount : 0);
        if (barText) barText->SetText(fmt::format("{} / {}", collected, goal.amount));
        if (goalPriceInfoArea) goalPriceInfoArea->SetPriceInfoArea(goal);
        if (thresholdPriceInfoArea) thresholdPriceInfoArea->SetPriceInfoArea(threshold);
        if (collected < threshold.amount && PurchaseButton) PurchaseButton->SetInteractable(false);
        reward.amount = collected;
    } else {
        SetShown(BarHolder, false);
        SetShown(CompletedVisualsObject, true);
        if (goalPriceInfoAreaCompleted) goalPriceInfoAreaCompleted->SetPriceInfoArea(goal);
    }
    ChangeProductMoneyValue(reward);
}

// The store grants the product's reward bundle, so the tier's product is given what is shown.
void PiggyBankManager::ChangeProductMoneyValue(const data::CurrencyReward& reward) {
    productReward = reward;
    commerce::QuorvexPurchaser::SetProductMoneyValue(CurrentTier().ProductName, data::MoneyValue({reward}), 0);
}

void PiggyBankManager::BuyCollectedDiamonds() {
    // Checked here as well as through the button's state, because this method is public and also
    // registered as a callable in Describe.
    if (!CanPurchase()) return;
    auto* purchaser = commerce::QuorvexPurchaser::Instance();
    if (!purchaser) {
        engine::Log::Error("PiggyBankManager: no store to sell {}", CurrentTier().ProductName);
        return;
    }
    if (auto* variables = data::CommonVariables::Instance.Get()) variables->InitiatedPurchaseFrom = kScreenName;
    purchaser->BuyConsumable(CurrentTier().ProductName);
}

void PiggyBankManager::CollectDiamonds(int diamondCount) {
    const int goal = CurrentTier().Goal.amount;
    // Capped at the goal: 95 collected plus 10 gives 100, and the other 5 are lost.
    piggyBankData.CollectedDiamonds = std::min(piggyBankData.CollectedDiamonds + diamondCount, goal);
    Save();
    // The diamonds are already saved at this point, so leaving here skips the animation alone.
    if (!piggyAnim || tutorial::FocusMaskManager::Continues(shell::MenuSystem::kLevelMenuName)) return;
    piggyAnim->GetObject().SetActive(true);
    piggyAnim->FillPiggyAnimation();
}

void PiggyBankManager::OnPurchaseCompletion(const std::string& productID, bool success) {
    // Purchases of other products are reported here too, so the ID is matched. The match must come
    // before StartWindow, which changes the current tier.
    if (!success || productID != CurrentTier().ProductName) return;
    StartWindow(piggyBankData.PiggyBankIndex + 1);
    // Runs on the new record, so the popup and the next tier's product are set up afresh. The
    // buttons follow, as they read the record StartWindow has just saved.
    SetPiggyBankValues();
    if (auto* scene = GetObject().GetScene())
        for (auto* button : scene->Root().FindAllInChildren<PiggyBankButton>(true)) button->SetupTheButton();
    if (auto* menus = GetObject().FindInParents<shell::MenuSystem>()) menus->GoBack();
}

}  // namespace meta

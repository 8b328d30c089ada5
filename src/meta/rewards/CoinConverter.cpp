/*
 * Turns a coin price the player cannot pay into an offer of coins for diamonds, and makes the
 * exchange on a tap. SetAndShowNotEnoughCoinPopup works out the offer, fills in the texts and arms
 * the button before it asks for the window. The tap runs ConvertCoinToDiamond, which takes the
 * coin amount captured with the handler but reads diamondValue from the member. The two agree
 * because a new offer replaces both.
 */
#include "CoinConverter.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/save/SaveBatch.h"
#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "shell/menus/MenuSystem.h"
#include "shell/sound/SoundManagerWwise.h"
#include "shell/warnings/WarningPopupManager.h"

namespace meta {

ENGINE_TYPE(CoinConverter);

namespace {

using data::MoneyType;
using data::SaveManager;

constexpr const char* kAmountText = "PauseWindow/CoinField/PriceInfoText";
constexpr const char* kPurchaseButton = "PauseWindow/CoinField/PurchaseButton";
constexpr const char* kDiamondPriceText = "PauseWindow/CoinField/PurchaseButton/RealPriceText";

void Warn(const char* warning) {
    if (auto* warnings = shell::WarningPopupManager::Instance()) warnings->ShowWarningByName(warning);
}

}  // namespace

void CoinConverter::Describe(engine::Fields<CoinConverter>& fields) {
    fields("coinDiamondRatio", &CoinConverter::coinDiamondRatio);
    fields.Call("SetAndShowNotEnoughCoinPopup", &CoinConverter::SetAndShowNotEnoughCoinPopup);
}

void CoinConverter::Awake() {
    engine::Object& self = GetObject();
    amountText = self.Find<engine::Text>(kAmountText);
    diamondPriceText = self.Find<engine::Text>(kDiamondPriceText);
    purchaseButton = self.Find<engine::Button>(kPurchaseButton);
    menuSystem = self.FindInParents<shell::MenuSystem>();
}

void CoinConverter::OnDisable() {
    // Zero stands for no handler, so a second disable removes nothing.
    if (purchaseButton && purchaseListener) purchaseButton->onClick.RemoveListener(purchaseListener);
    purchaseListener = 0;
}

void CoinConverter::SetAndShowNotEnoughCoinPopup(int coinAmount) {
    const int shortfall = coinAmount - SaveManager::GetMoneyCount(MoneyType::Coin);
    // The ratio is a described field and may hold 0 or less; the floor of 1 keeps the division
    // valid.
    const int ratio = std::max(coinDiamondRatio, 1);
    // Price 350, balance 120 and ratio 100 leave a shortfall of 230, so 3 diamonds buy 300 coins.
    // A shortfall of 0 or less still costs 1 diamond.
    diamondValue = std::max(1, static_cast<int>(std::ceil(static_cast<float>(shortfall) / static_cast<float>(ratio))));
    const int coinsOffered = diamondValue * ratio;
    if (diamondPriceText) diamondPriceText->SetText(fmt::format("{}", diamondValue));
    if (amountText) amountText->SetText(fmt::format("{}", coinsOffered));
    if (purchaseButton) {
        // One handler, for this offer: an offer whose showing was dropped must not pay again.
        if (purchaseListener) purchaseButton->onClick.RemoveListener(purchaseListener);
        engine::Ref<CoinConverter> self(this);
        purchaseListener = purchaseButton->onClick.AddListener(
            [self, coinsOffered] {
                if (self) self->ConvertCoinToDiamond(coinsOffered);
            },
            LifeFlag());
        purchaseButton->SetInteractable(true);
    }
    Warn(kWindowName);
}

void CoinConverter::ConvertCoinToDiamond(int coinLeftToBuy) {
    if (SaveManager::GetMoneyCount(MoneyType::Diamond) < diamondValue) return Warn(kNoDiamondWarning);
    // Locked before paying, so a second tap cannot pay again; the refusal above leaves the button
    // usable.
    if (purchaseButton) purchaseButton->SetInteractable(false);
    {
        const data::SaveBatch payAndGrant;
        SaveManager::DecreaseMoneyTypeCount(MoneyType::Diamond, diamondValue);
        SaveManager::AddMoneyTypeCount(MoneyType::Coin, coinLeftToBuy);
    }
    if (auto* sounds = shell::SoundManagerWwise::Instance.Get())
        sounds->PlayEvent(shell::SoundManagerWwise::diamond_spent);
    if (menuSystem) menuSystem->GoBack(shell::MenuSystem::kDefaultFade);
}

}  // namespace meta

#pragma once
// Sells the coins a price lacks for diamonds, whenever a coin price cannot be paid.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace shell {
class MenuSystem;
}  // namespace shell

namespace meta {

// The window "NoCoinsPopupMenu" of the shared warning popup, reached through the popup's holder.
// An offer is the shortfall rounded up to whole diamonds, at least one; the player then taps the
// purchase that ran short again. Each offer replaces the purchase button's handler, so a tap pays
// for the latest offer only, and once.
class CoinConverter : public engine::Component {
public:
    static constexpr int kDefaultCoinDiamondRatio = 100;
    static constexpr const char* kWindowName = "NoCoinsPopupMenu";
    static constexpr const char* kNoDiamondWarning = "NoDiamondPopupMenu";

    static void Describe(engine::Fields<CoinConverter>& fields);

    // `coinAmount` is the coin price that could not be paid.
    void SetAndShowNotEnoughCoinPopup(int coinAmount);
    void ConvertCoinToDiamond(int coinLeftToBuy);

    int DiamondValue() const { return diamondValue; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    int coinDiamondRatio = kDefaultCoinDiamondRatio;
    int diamondValue = 0;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Text> diamondPriceText;
    engine::Ref<engine::Button> purchaseButton;
    engine::Ref<shell::MenuSystem> menuSystem;
    int purchaseListener = 0;
};

}  // namespace meta

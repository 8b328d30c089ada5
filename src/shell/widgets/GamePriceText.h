#pragma once
// An amount as the player reads it on a price or a reward, with an optional crossed-out old amount.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Text;
}  // namespace engine

namespace shell {

// Sits on a text. Nothing to pay or win hides the text altogether; the child "MoneyCrossed", when
// the template has one, shows what the price was before a discount.
class GamePriceText : public engine::Component {
public:
    static constexpr const char* kMoneyCrossed = "MoneyCrossed";

    static void Describe(engine::Fields<GamePriceText>& fields);

    // "1,500" or "2h"; 0 or less hides the amount.
    void SetPrice(float value, const std::string& unitSign);
    // Shows the crossed-out amount when above 0, hides it otherwise.
    void SetOldPrice(int value);
    // The old amount as `value` raised by the ratio, rounded up.
    void SetOldPriceIncrease(int value, float amountIncreaseRatio);

    // Whole units with a comma between each group of three digits: 1,500.
    static std::string Grouped(long long amount);

protected:
    void Awake() override;

private:
    void FindParts();

    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Object> moneyCrossed;
    engine::Ref<engine::Text> oldPriceText;
    bool found = false;
};

}  // namespace shell

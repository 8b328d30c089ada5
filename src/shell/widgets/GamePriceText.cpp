/*
 * Writes amounts as grouped whole numbers, and hides the object or its crossed-out part when there
 * is nothing to show. Both setters run the lookup of the parts themselves, so finding them does
 * not depend on the object having woken first.
 */
#include "GamePriceText.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/text/Text.h"

namespace shell {

ENGINE_TYPE(GamePriceText);

std::string GamePriceText::Grouped(long long amount) {
    const std::string digits = fmt::format("{}", amount < 0 ? -amount : amount);
    std::string grouped = amount < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: in 1500, i = 1
        // leaves 3 and gives 1,500. Skipping i = 0 keeps 150 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

void GamePriceText::Describe(engine::Fields<GamePriceText>& fields) {
    fields.Call("SetOldPrice", &GamePriceText::SetOldPrice);
}

void GamePriceText::Awake() {
    FindParts();
    if (moneyCrossed) moneyCrossed->SetActive(false);
}

void GamePriceText::FindParts() {
    if (found) return;
    // Set before the search, so it runs once even if a part is absent.
    found = true;
    engine::Object& self = GetObject();
    priceText = self.Get<engine::Text>();
    moneyCrossed = self.Find(kMoneyCrossed);
    if (moneyCrossed) oldPriceText = moneyCrossed->FindInChildren<engine::Text>(true);
}

void GamePriceText::SetPrice(float value, const std::string& unitSign) {
    FindParts();
    if (value <= 0) return GetObject().SetActive(false);
    GetObject().SetActive(true);
    if (priceText) priceText->SetText(Grouped(std::llround(value)) + unitSign);
}

void GamePriceText::SetOldPrice(int value) {
    FindParts();
    if (!moneyCrossed) return;
    moneyCrossed->SetActive(value > 0);
    if (oldPriceText) oldPriceText->SetText(Grouped(value));
}

// A value of 10 with a ratio of 0.25 gives 12.5, shown as 13.
void GamePriceText::SetOldPriceIncrease(int value, float amountIncreaseRatio) {
    SetOldPrice(static_cast<int>(std::ceil((1 + amountIncreaseRatio) * static_cast<float>(value))));
}

}  // namespace shell

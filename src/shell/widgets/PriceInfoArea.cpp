/*
 * Finds the picture, the amount and the unlimited mark below the area's object and fills them from
 * a reward. The lookup runs at wake, and again on filling while the amount or the mark is missing.
 * A part the template lacks is skipped, not treated as an error. The campaign variant adds an old
 * amount, hidden at wake until one is set.
 */
#include "PriceInfoArea.h"

#include <fmt/format.h>

#include "GamePriceText.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "shell/toolkit/MoneyTypeUIManager.h"

namespace shell {

ENGINE_TYPE(PriceInfoArea);
ENGINE_TYPE(PriceInfoAreaForCampaign);

namespace {

constexpr const char* kHours = "h";
constexpr const char* kMinutes = "m";

engine::Image* ImageAt(engine::Object& root, const char* path) {
    auto* found = root.Find(path);
    return found ? found->Get<engine::Image>() : nullptr;
}

}  // namespace

// Climbs at most three parents, putting each name in front: for d inside a/b/c the result is
// a/b/c/d, and an object without a parent gives just its own name.
std::string PriceInfoArea::PlaceOf(const engine::Object& object) {
    std::string place = object.Name();
    const engine::Object* above = object.Parent();
    for (int step = 0; step < 3 && above; ++step, above = above->Parent())
        place = fmt::format("{}/{}", above->Name(), place);
    return place;
}

void PriceInfoArea::Describe(engine::Fields<PriceInfoArea>& fields) {
    fields.Call("SetCampaignMoneyDetails", &PriceInfoArea::SetCampaignMoneyDetails);
}

void PriceInfoArea::Initialize() {
    engine::Object& self = GetObject();
    currencyText = self.FindInChildren<GamePriceText>(true);
    moneyIcon = ImageAt(self, kIcon);
    if (!moneyIcon) engine::Log::Info("PriceInfoArea: no icon at " + PlaceOf(self));
    unlimitedIcon = ImageAt(self, kUnlimitedIcon);
    if (unlimitedIcon) unlimitedIcon->GetObject().SetActive(false);
}

void PriceInfoArea::SetPriceInfoArea(const data::CurrencyReward& currencyReward) {
    // A template without an unlimited mark repeats the whole search at each call, along with the
    // log line if the icon is missing too.
    if (!unlimitedIcon || !currencyText) Initialize();
    if (unlimitedIcon) unlimitedIcon->GetObject().SetActive(currencyReward.isUnlimited);
    if (currencyText) {
        // For an unlimited reward the amount is in minutes: 150 / 60 gives 2 and shows 2h, while
        // 45 / 60 gives 0 and shows 45m.
        const int amount = currencyReward.amount;
        if (!currencyReward.isUnlimited)
            currencyText->SetPrice(static_cast<float>(amount), "");
        else if (const int hours = amount / kMinutesPerHour; hours > 0)
            currencyText->SetPrice(static_cast<float>(hours), kHours);  // whole hours, the minutes left unsaid
        else
            currencyText->SetPrice(static_cast<float>(amount), kMinutes);
    }
    if (!moneyIcon) return;
    const auto* table = MoneyTypeUIManager::Instance();
    const auto* money = table ? table->GetMoneyData(currencyReward.type) : nullptr;
    // Without the table, or data for this type, the picture stays as it was.
    if (money) moneyIcon->SetSprite(money->rewardSprite.value);
}

void PriceInfoArea::SetCampaignMoneyDetails(int value) {
    if (currencyText) currencyText->SetOldPrice(value);
}

void PriceInfoAreaForCampaign::Describe(engine::Fields<PriceInfoAreaForCampaign>& fields) {
    fields.Inherit<PriceInfoArea>();
}

void PriceInfoAreaForCampaign::Awake() {
    // This override replaces the base one, so the shared parts are found only if it is called
    // here.
    PriceInfoArea::Awake();
    oldPriceObject = GetObject().Find(kOldPriceInfo);
    if (oldPriceObject) oldPriceObject->SetActive(false);
}

void PriceInfoAreaForCampaign::HideOldPrice() {
    if (oldPriceObject) oldPriceObject->SetActive(false);
}

void PriceInfoAreaForCampaign::SetOldPrice(const data::CurrencyReward& reward) {
    if (!oldPriceObject) return;
    oldPriceObject->SetActive(true);
    if (auto* text = oldPriceObject->FindInChildren<engine::Text>(true))
        text->SetText(fmt::format("{}", reward.amount));
}

}  // namespace shell

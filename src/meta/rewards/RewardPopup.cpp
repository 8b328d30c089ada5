/*
 * Grants one reward through the save, then shows it with flying icons, a price area and a sound.
 * Awake looks up the parts, and OnEnable clears the message, so a caller sets its text after the
 * popup is enabled. GiveReward writes to the save first; a missing widget or manager costs only
 * its own effect.
 */
#include "RewardPopup.h"

#include <glm/vec3.hpp>

#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "shell/effects/GameCurrencyGoalAnimManager.h"
#include "shell/sound/SoundManagerWwise.h"
#include "shell/widgets/PriceInfoArea.h"

namespace meta {

ENGINE_TYPE(RewardPopup);

namespace {

using shell::SoundManagerWwise;

// Any type other than diamonds and tickets gets the coin sound.
std::string_view EarnSound(data::MoneyType type) {
    if (type == data::MoneyType::Diamond) return SoundManagerWwise::diamond_earn;
    if (type == data::MoneyType::Ticket) return SoundManagerWwise::ticket_win;
    return SoundManagerWwise::ui_coin_collected;
}

}  // namespace

void RewardPopup::Describe(engine::Fields<RewardPopup>& fields) {
    fields.Inherit<shell::PopUpMenu>();
    fields("messageText", &RewardPopup::messageText);
    fields.Call("SetText", &RewardPopup::SetText);
}

void RewardPopup::Awake() {
    PopUpMenu::Awake();
    priceInfoArea = GetObject().FindInChildren<shell::PriceInfoArea>(true);
    giftImageTransform = GetObject().Find(kGiftImage);
}

void RewardPopup::OnEnable() {
    // Hides the message of an earlier showing, which would otherwise reappear with the next
    // reward.
    SetText("");
}

void RewardPopup::SetText(const std::string& term) {
    if (!messageText) return;
    engine::Object& message = messageText->GetObject();
    if (term.empty()) return message.SetActive(false);
    message.SetActive(true);
    // The right-to-left fix works on the translated words, so it has to come after the
    // translation.
    messageText->SetText(engine::Localization::FixRightToLeft(engine::Localization::Translate(term)));
}

void RewardPopup::GiveReward(const data::CurrencyReward& currencyReward) {
    using data::SaveManager;
    // For unlimited use the amount extends an expiry date and leaves the balance alone.
    if (currencyReward.isUnlimited)
        SaveManager::ExtendUnlimitedMoneyExpireDate(currencyReward.type, currencyReward.amount);
    else
        SaveManager::AddMoneyTypeCount(currencyReward.type, currencyReward.amount);
    auto* flights = shell::GameCurrencyGoalAnimManager::Instance();
    if (flights && giftImageTransform)
        flights->CreateNonGameCurrencyAnimation(currencyReward.type, glm::vec3(giftImageTransform->WorldPosition(), 0),
                                                kFlightSeconds, kFlightGap, kFlyingIcons);
    if (priceInfoArea) priceInfoArea->SetPriceInfoArea(currencyReward);
    if (auto* sounds = SoundManagerWwise::Instance.Get()) sounds->PlayEvent(EarnSound(currencyReward.type));
}

}  // namespace meta

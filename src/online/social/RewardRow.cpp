/*
 * Shows a single gift and carries its claim through to the result. ChangeTextMessage gives the row
 * its gift and hooks the button; a click runs ClaimBonus, which hands the claim to RewardsManager
 * and reacts to the answer. RefreshTexts rebuilds the texts from the stored keys and sender name
 * whenever one of them changes or the row is enabled.
 */
#include "RewardRow.h"

#include <fmt/format.h>

#include "RewardsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/effects/ParticleManager.h"
#include "shell/menus/MenuSystem.h"
#include "shell/widgets/GamePriceText.h"
#include "shell/widgets/PriceInfoArea.h"

namespace online {

ENGINE_TYPE(RewardRow);

void RewardRow::Describe(engine::Fields<RewardRow>& fields) {
    fields("rewardText", &RewardRow::rewardText)("rewardHeaderText", &RewardRow::rewardHeaderText)(
        "rewardButton", &RewardRow::rewardButton)("priceInfoArea", &RewardRow::priceInfoArea);
}

void RewardRow::Awake() {
    menuSystem = GetObject().FindInParents<shell::MenuSystem>();
}

void RewardRow::OnEnable() {
    RefreshTexts();
}

std::string RewardRow::GetMessage(const std::string& key) {
    return engine::Localization::FixRightToLeft(engine::Localization::Translate(key));
}

// The sender's name is an argument, never part of the format, so no name can change the text.
void RewardRow::RefreshTexts() {
    // InviteMenu activates a new row before giving it its gift, so OnEnable can come here while
    // the key is still the placeholder.
    if (messageKey == kDummyText) return;
    if (rewardText) {
        const std::string format = engine::Localization::Translate(messageKey);
        std::string message;
        // The term is parsed at run time, so a malformed one throws here and is then shown raw.
        // With "{} sent a gift" and "Ana" the row reads "Ana sent a gift".
        try {
            message = fmt::format(fmt::runtime(format), friendName);
        } catch (const fmt::format_error&) {
            engine::Log::Warning("RewardRow: the term {} is no format", messageKey);
            message = format;
        }
        // The fix runs on the finished sentence, so the inserted name is covered too.
        rewardText->SetText(engine::Localization::FixRightToLeft(message));
    }
    if (rewardHeaderText) rewardHeaderText->SetText(GetMessage(messageHeaderKey));
}

// Meant to run once per row, since each call adds another click listener; later name changes go
// through SetFriendName.
void RewardRow::ChangeTextMessage(const data::GiftRewardData& rewardData, const data::CurrencyReward& reward,
                                  const std::string& timestamp, const std::string& friendNameStr) {
    friendName = friendNameStr;
    if (rewardButton)
        rewardButton->onClick.AddListener([this, reward, timestamp] { ClaimBonus(reward, timestamp); }, LifeFlag());
    if (priceTexts.empty())
        for (auto* text : GetObject().FindAllInChildren<shell::GamePriceText>(true)) priceTexts.emplace_back(text);
    if (priceInfoArea) {
        priceInfoArea->Initialize();
        priceInfoArea->SetPriceInfoArea(reward);
    }
    // A gift of type "trade" uses the terms "Gift_trade" and "GiftHeader_trade".
    messageKey = kGiftTermPrefix + rewardData.type;
    messageHeaderKey = kGiftHeaderTermPrefix + rewardData.type;
    RefreshTexts();
}

void RewardRow::SetFriendName(const std::string& name) {
    if (name == friendName) return;
    friendName = name;
    RefreshTexts();
}

void RewardRow::ClaimBonus(const data::CurrencyReward& reward, const std::string& timestamp) {
    if (rewardButton) rewardButton->SetInteractable(false);
    auto* manager = RewardsManager::Instance.Get();
    if (!manager) return;
    // Reward and timestamp are captured by value because the answer may come after this call has
    // returned.
    manager->ClaimAndGrant(timestamp, reward, [this, reward, timestamp, life = LifeFlag()](bool claimed) {
        if (!life->alive) return;
        // A false answer covers both a gift taken elsewhere and a failed claim. In the first case
        // RewardsManager drops the gift from its inbox before calling back, so the lookup below
        // tells them apart.
        if (claimed) return SetBonusAsClaimed(reward);
        // Claimed on another device: the gift has left the inbox and its row shows it taken.
        if (RewardsManager::Instance && !RewardsManager::Instance->RewardsData().Find(timestamp)) {
            engine::Log::Info("RewardRow: the gift was already claimed on another device.");
            return HalfOpacitySetter(GetObject(), true);
        }
        engine::Log::Error("RewardRow: Could not connect to firebase to claim rewards!");
        if (rewardButton) HalfOpacitySetter(rewardButton->GetObject(), false);
    });
}

// The inbox manager has granted the reward; the row only shows that it is taken.
void RewardRow::SetBonusAsClaimed(const data::CurrencyReward&) {
    if (auto* button = GetObject().FindInChildren<engine::Button>(true)) button->SetInteractable(false);
    HalfOpacitySetter(GetObject(), true);
    if (auto* particles = shell::ParticleManager::Instance())
        particles->CreateTheAnimation(particles->ConfettiParticle(), glm::vec3(GetObject().WorldPosition(), 0), 0,
                                      false);
}

// Halving changes only alpha, so images keep their tint; restoring turns images plain white and
// opaque, while texts get back just their alpha.
void RewardRow::HalfOpacitySetter(engine::Object& object, bool setHalfOpacity) {
    for (auto* image : object.FindAllInChildren<engine::Image>(true)) {
        if (setHalfOpacity)
            image->color.a = kHalfOpacity;
        else
            image->color = engine::Color{1, 1, 1, 1};
    }
    for (auto* text : object.FindAllInChildren<engine::Text>(true)) text->color.a = setHalfOpacity ? kHalfOpacity : 1;
}

}  // namespace online

/*
 * Shows a gift on the mission track as closed, filling or open, and asks the missions screen to
 * pay it. DrawTrack resets gifts or opens them without payment, while a claim that reaches a
 * gift's points starts the timed fill, whose end calls MissionMenuUI::GiveReward.
 */
#include "MissionGift.h"

#include <fmt/format.h>

#include "MissionMenuUI.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "shell/toolkit/QuorvexLerpLikePro.h"

namespace meta {

ENGINE_TYPE(MissionGift);

void MissionGift::Describe(engine::Fields<MissionGift>& fields) {
    fields("amountText", &MissionGift::amountText)("checkImage", &MissionGift::checkImage)(
        "completedImage", &MissionGift::completedImage);
}

void MissionGift::Awake() {
    missonUI = GetObject().FindInParents<MissionMenuUI>();
}

void MissionGift::SetPoints(int giftPoints) {
    if (amountText) amountText->SetText(fmt::format("{}", giftPoints));
}

void MissionGift::Reset() {
    isCompleted = false;
    if (completedImage) {
        completedImage->GetObject().SetActive(false);
        completedImage->SetFillAmount(0);
    }
    if (checkImage) checkImage->SetActive(false);
}

void MissionGift::CompleteMissionAndGiveReward(bool isGiveReward, int giftPoints) {
    isCompleted = true;
    if (completedImage) completedImage->GetObject().SetActive(true);
    if (isGiveReward) {
        StartRoutine(FillAndGive(giftPoints));
        return;
    }
    if (completedImage) completedImage->SetFillAmount(1);
    if (checkImage) checkImage->SetActive(true);
}

// Without an image there is nothing to wait for, so the check and the payout come at once. The
// screen pays only while these points are still its pending gift.
engine::Routine MissionGift::FillAndGive(int giftPoints) {
    if (completedImage) {
        engine::Ref<engine::Image> fill = completedImage;
        shell::QuorvexLerpLikePro::FloatAction set = [fill](float value) {
            if (fill) fill->SetFillAmount(value);
        };
        co_await shell::QuorvexLerpLikePro::LerpIEnumerator(kFillSeconds, 0, 1, set, 0);
    }
    if (checkImage) checkImage->SetActive(true);
    if (missonUI) missonUI->GiveReward(giftPoints);
}

}  // namespace meta

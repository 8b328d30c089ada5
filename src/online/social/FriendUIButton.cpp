/*
 * Fills one friend's row and runs its gift button through a cycle of open, locked and open again.
 * SetFriend picks the starting state from the saved gift time; SendGiftBtn saves a new time,
 * starts the countdown and locks the button. The countdown's finish action, set in ShowCountDown,
 * is what unlocks it while the row stays on screen.
 */
#include "FriendUIButton.h"

#include "FriendListData.h"
#include "GiftSystem.h"
#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "meta/missions/MissionUpdateHelper.h"
#include "online/storage/IStorageService.h"
#include "shell/effects/Fades.h"
#include "shell/toolkit/CountDownTimer.h"

namespace online {

ENGINE_TYPE(FriendUIButton);

namespace {

using data::SaveManager;
using shell::OpacitySetter;

// Both steps are needed: the first blocks clicks, the second makes the lock visible.
// ShowCountDown's finish action reverses the first, and the second only when asked to.
void Lock(engine::Button& button) {
    button.SetInteractable(false);
    OpacitySetter::SetAlphaInChildren(button.GetObject(), FriendUIButton::kHalfOpacity);
}

}  // namespace

void FriendUIButton::Describe(engine::Fields<FriendUIButton>& fields) {
    fields("username", &FriendUIButton::username)("xpLevel", &FriendUIButton::xpLevel)(
        "giftButton", &FriendUIButton::giftButton)("countDownTimer", &FriendUIButton::countDownTimer)(
        "SendGiftTime", &FriendUIButton::SendGiftTime);
}

bool FriendUIButton::MayGiftAgain(engine::Date giftTime, engine::Date now, int sendGiftMinutes) {
    // The limit itself is still locked: with 1440 minutes, a gift sent exactly a day ago must
    // wait, one sent 1441 minutes ago need not.
    return now - giftTime > std::chrono::minutes(sendGiftMinutes);
}

void FriendUIButton::SetFriend(const std::string& firebaseuid, const FriendListData& data, engine::Date now) {
    const engine::Date giftTime = SaveManager::HasGiftTime(firebaseuid)
                                      ? engine::Date::FromBinary(SaveManager::GetGiftTime(firebaseuid))
                                      : engine::Date();
    if (giftButton) {
        if (MayGiftAgain(giftTime, now, SendGiftTime)) {
            giftButton->SetInteractable(true);
            if (countDownTimer) countDownTimer->GetObject().SetActive(false);
        } else {
            // A cooldown found running ends with the button usable but still half seen.
            ShowCountDown(giftTime.AddMinutes(SendGiftTime), false);
            Lock(*giftButton);
        }
        // Added on every call, even for a locked button, since it may unlock later. Call SetFriend
        // once per row, because a second call would make one click send twice. The id is copied,
        // as the click comes long after the caller's string may be gone.
        giftButton->onClick.AddListener(
            [this, firebaseuid] {
                if (giftButton) SendGiftBtn(firebaseuid, *giftButton);
            },
            LifeFlag());
    }
    if (xpLevel) xpLevel->SetText(std::to_string(data.firebaseInfo.level));
    if (username) username->SetText(data.authProviderInfo.name);
}

void FriendUIButton::ShowCountDown(engine::Date endTime, bool restoreOpacity) {
    // Without a timer nothing unlocks the button here; it opens again when a row is next built
    // after the cooldown.
    if (!countDownTimer) return;
    countDownTimer->SetEndDate(endTime);
    countDownTimer->AddOnCountDownFinishAction([this, restoreOpacity, life = LifeFlag()] {
        // The countdown can outlast the row, so the life flag is tested before any member is
        // touched.
        if (!life->alive) return;
        if (giftButton) {
            if (restoreOpacity) OpacitySetter::SetAlphaInChildren(giftButton->GetObject(), 1);
            giftButton->SetInteractable(true);
        }
        if (countDownTimer) countDownTimer->GetObject().SetActive(false);
    });
    countDownTimer->GetObject().SetActive(true);
}

void FriendUIButton::SendGiftBtn(const std::string& id, engine::Button& btn) {
    if (auto* gift = btn.GetObject().Get<GiftSystem>(); gift && SaveManager::HasStorageService())
        gift->SendTradeGift(SaveManager::GetStorageService().GetUserID(), id);
    const engine::Date now = engine::Clock::Now();
    // Saved under the friend's id, so a row rebuilt later finds the same cooldown through
    // SetFriend.
    SaveManager::SaveGiftTime(id, now);
    meta::MissionUpdateHelper::UpdateSendGift();
    // The button was open until this click, so its opacity is restored at the end. A gift sent at
    // 10:00 with 1440 minutes opens it at 10:00 the next day.
    ShowCountDown(now.AddMinutes(SendGiftTime), true);
    Lock(btn);
}

}  // namespace online

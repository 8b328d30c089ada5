/*
 * Builds the friends panel from the map held by FriendListManager, one FriendUIButton row per
 * entry, then sizes the panel and decides on the arrows. The shared map doubles as the mark that
 * the panel has been filled.
 */
#include "FriendList.h"

#include "FriendListManager.h"
#include "FriendUIButton.h"
#include "data/time/InternetTimeValidator.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace online {

ENGINE_TYPE(FriendList);

void FriendList::Describe(engine::Fields<FriendList>& fields) {
    fields("arrows", &FriendList::arrows)("friendButton", &FriendList::friendButton)(
        "rewardRowPanel", &FriendList::rewardRowPanel)("SendGiftTime", &FriendList::SendGiftTime);
    fields.Call("SetUI", &FriendList::SetUI);
}

void FriendList::SetUI() {
    if (friendDataDict) return;
    // Without a manager an empty map stands in, so the code below can read the size without a null
    // check.
    friendDataDict = FriendListManager::Instance ? FriendListManager::Instance->FriendDataDict() : nullptr;
    if (!friendDataDict) friendDataDict = std::make_shared<FriendMap>();
    if (!friendDataDict->empty() && rewardRowPanel) {
        const engine::Template* source = engine::SceneFiles::LoadTemplate(friendButton.value);
        if (!source) return engine::Log::Error("FriendList: no row template " + friendButton.value);
        // Internet time is preferred and the device clock is the fallback. It is read once, so
        // every row's cooldown is judged at the same moment.
        const engine::Date now = data::InternetTimeValidator::GetTheTime().value_or(engine::Clock::Now());
        float rowHeight = 0;
        for (const auto& [uid, data] : *friendDataDict) {
            engine::Object& row = engine::SceneFiles::Instantiate(*source, *rewardRowPanel);
            row.SetActive(true);
            rowHeight = row.GetTransform().size.y;
            if (auto* ui = row.Get<FriendUIButton>()) ui->SetFriend(uid, data, now);
        }
        // Rows share one template, so the last height read serves for all: 4 rows of height 100
        // with the gap of 25 make 500.
        rewardRowPanel->SetSize({rewardRowPanel->GetTransform().size.x,
                                 (rowHeight + kRowGap) * static_cast<float>(friendDataDict->size())});
    }
    // Three friends leave the arrows hidden, a fourth shows them.
    if (arrows) arrows->SetActive(friendDataDict->size() > kRowsWithoutArrows);
}

}  // namespace online

/*
 * Turns the gift inbox into rows and the referral link into a share sheet. CreateRewards is fed by
 * the RewardsManager event and by OnEnable, and finds the rows it made before by timestamp.
 * Inviting runs separately, from InviteFriends through ShareInvite to CreateInvite.
 */
#include "InviteMenu.h"

#include "FriendListManager.h"
#include "RewardRow.h"
#include "RewardsManager.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "services/LinkService.h"

namespace online {

ENGINE_TYPE(InviteMenu);

void InviteMenu::Describe(engine::Fields<InviteMenu>& fields) {
    fields("rewardRow", &InviteMenu::rewardRow)("rewardContainer", &InviteMenu::rewardContainer)(
        "noFriendRewardArea", &InviteMenu::noFriendRewardArea)("headlineText", &InviteMenu::headlineText)(
        "coinArea", &InviteMenu::coinArea)("diamondArea", &InviteMenu::diamondArea)("referRewardDiamond",
                                                                                    &InviteMenu::referRewardDiamond);
    fields.Call("InviteFriends", &InviteMenu::InviteFriends);
}

void InviteMenu::Awake() {
    RewardsManager::OnRewardsDataChange.Add(this, &InviteMenu::CreateRewards);
}

// The event is static and outlives this tab, so the listener has to be taken off here.
void InviteMenu::OnDestroy() {
    RewardsManager::OnRewardsDataChange.Remove(this, &InviteMenu::CreateRewards);
}

void InviteMenu::OnEnable() {
    SetHeaderMoneyDetails();
    // Reports raised before Awake subscribed were not heard, so the current inbox is read
    // directly.
    if (auto* manager = RewardsManager::Instance.Get()) CreateRewards(manager->RewardsData());
}

void InviteMenu::SetHeaderMoneyDetails() {
    if (coinArea) coinArea->SetActive(false);
    if (!diamondArea) return;
    diamondArea->SetActive(true);
    if (auto* text = diamondArea->FindInChildren<engine::Text>(true))
        text->SetText(fmt::format("+{}", referRewardDiamond));
}

// A missing manager, a missing dictionary and an unknown id all give "A Friend"; a later
// CreateRewards pass can replace it once the friend is known.
std::string InviteMenu::SenderName(const std::string& ftuid) {
    if (ftuid == kSystemSender) return kSystemName;
    auto* friends = FriendListManager::Instance.Get();
    const FriendListData* found =
        friends && friends->FriendDataDict() ? friends->FriendDataDict()->Find(ftuid) : nullptr;
    return found ? found->authProviderInfo.name : kUnknownFriendName;
}

void InviteMenu::CreateRewards(const data::GiftRewardInbox& list) {
    if (list.Empty()) {
        if (noFriendRewardArea) noFriendRewardArea->SetActive(true);
        return;
    }
    if (noFriendRewardArea) noFriendRewardArea->SetActive(false);
    const engine::Template* source = engine::SceneFiles::LoadTemplate(rewardRow.value);
    // Nothing is recorded in createdRewards yet, so the next report tries the whole list again.
    if (!source || !rewardContainer) return engine::Log::Error("InviteMenu: no row template " + rewardRow.value);
    float rowHeight = 0;
    for (const auto& [timestamp, gift] : list) {
        if (const auto created = createdRewards.find(timestamp); created != createdRewards.end()) {
            // A friend found after the row was made gets their name on it.
            if (created->second) created->second->SetFriendName(SenderName(gift.ftuid));
            continue;
        }
        RewardRow* row = CreateNewRow(*source, &gift, timestamp);
        createdRewards[timestamp] = row;
        if (row) rowHeight = row->GetObject().GetTransform().size.y;
    }
    // rowHeight stays 0 when this pass made no row, and the container keeps its size. Otherwise
    // the size covers the whole list, not just the new rows: with rows 100 high and 3 gifts, (100
    // + 25) * 3 gives 375.
    if (rowHeight > 0)
        rewardContainer->SetSize(
            {rewardContainer->GetTransform().size.x, (rowHeight + kRowGap) * static_cast<float>(list.Count())});
}

// Returns null for a gift that gets no row. rewardContainer is used unchecked, so it must be set
// before the call, as CreateRewards makes sure.
RewardRow* InviteMenu::CreateNewRow(const engine::Template& rewardTemplate, const data::GiftRewardData* gift,
                                    const std::string& timestamp) {
    if (!gift || timestamp.empty()) return nullptr;
    const std::string name = SenderName(gift->ftuid);
    // A gift that pays nothing has no reward to claim.
    if (gift->value.amount <= 0) return nullptr;
    engine::Object& object = engine::SceneFiles::Instantiate(rewardTemplate, *rewardContainer);
    object.SetActive(true);
    auto* row = object.Get<RewardRow>();
    if (row) row->ChangeTextMessage(*gift, gift->value, timestamp, name);
    return row;
}

void InviteMenu::InviteFriends() {
    const std::string link = data::SaveManager::GetInviteLink();
    if (link.empty()) return engine::Log::Info("InviteMenu: Created Link is NULL ");
    ShareInvite(link);
}

// The event is logged before the sheet is asked for, so it counts attempts to share, not
// invitations sent.
void InviteMenu::ShareInvite(const std::string& url) {
    Quorvex::Analytics::AnalyticsBroadcaster::LogCustomEvent("Open_URL", "Invite_Share", 1);
    using engine::Localization;
    CreateInvite(Localization::Translate("Invite_MessageTitle"), Localization::Translate("Invite_MessageSubject"),
                 Localization::Translate("Invite_MessageText") + " " + url);
}

void InviteMenu::CreateInvite(const std::string& title, const std::string& subject, const std::string& text) {
    if (auto* sheet = services::ShareService::Get()) sheet->Share(title, subject, text);
}

// Clears bonus first, so a rejected vector leaves no old value behind. At least two entries are
// needed, one of the first two being 1 or more: {0, 3} is kept whole, {0, 0} and {5} leave bonus
// empty.
void InviteMenu::SetBonus(std::optional<std::vector<int>>& bonus, const std::vector<int>& bonusPar) {
    bonus.reset();
    if (bonusPar.size() >= 2 && (bonusPar[0] >= 1 || bonusPar[1] >= 1)) bonus = bonusPar;
}

}  // namespace online

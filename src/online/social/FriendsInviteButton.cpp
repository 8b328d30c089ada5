/*
 * Keeps the invite button and the tab's notification badge in step with the gift inbox. Awake
 * subscribes to the rewards event and hides the button; from then on each event runs
 * GetNotification, which decides anew what shows.
 */
#include "FriendsInviteButton.h"

#include "RewardsManager.h"
#include "SocialGate.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/text/Text.h"

namespace online {

ENGINE_TYPE(FriendsInviteButton);

namespace {

// Climbs to the topmost parent. The cast lets a search that starts from a const object return one
// that can be changed.
engine::Object* SceneRoot(const engine::Object& object) {
    const engine::Object* at = &object;
    while (at->Parent()) at = at->Parent();
    return const_cast<engine::Object*>(at);
}

engine::Object* FindFromRoot(const engine::Object& from, std::string_view path) {
    engine::Object* root = SceneRoot(from);
    // The path is tried below each of the root's children in turn and the first match wins; null
    // means none has it.
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        engine::Object& top = root->Child(i);
        if (auto* found = top.Find(path)) return found;
    }
    return nullptr;
}

}  // namespace

void FriendsInviteButton::Awake() {
    if (RewardsManager::Instance) RewardsManager::OnRewardsDataChange.Add(this, &FriendsInviteButton::GetNotification);
    NotificationParentObjectTab = FindFromRoot(GetObject(), kTabBadgePath);
    // Nothing to tell until the inbox speaks; it must be active in the scene to hear it.
    GetObject().SetActive(false);
}

void FriendsInviteButton::OnDestroy() {
    // The event is static and outlives this object, so a subscription left behind would call into
    // a destroyed component.
    RewardsManager::OnRewardsDataChange.Remove(this, &FriendsInviteButton::GetNotification);
}

void FriendsInviteButton::GetNotification(const data::GiftRewardInbox& map) {
    // Both are hidden first, so the early returns below leave nothing showing from an earlier
    // inbox.
    GetObject().SetActive(false);
    if (NotificationParentObjectTab) NotificationParentObjectTab->SetActive(false);
    if (NoAuthenticatedUser())
        return engine::Log::Info("FriendsInviteButton: Could not connect to remote. (No authenticated user.)");
    if (!data::SaveManager::HasStorageService()) return;
    if (!map.Empty() && NotificationParentObjectTab) {
        NotificationParentObjectTab->SetActive(true);
        if (auto* text = NotificationParentObjectTab->FindInChildren<engine::Text>(true))
            text->SetText(std::to_string(map.Count()));
    }
    // Reached with an empty inbox too: the button needs only a signed-in user and a storage
    // service, while the badge also needs a gift to count.
    GetObject().SetActive(true);
}

}  // namespace online

/*
 * Collects friends who also play, by a chain of asynchronous steps: a provider's friend list, a
 * cloud id for each friend, then that friend's summary, which ends in AddFriend. Both providers
 * feed the same map, so whichever answers first for a person decides the entry. Queries start from
 * a main menu load, from regaining focus after a long absence, or from a direct call to
 * GetFriends. Since an answer may come after the component or the storage service is gone,
 * callbacks check the life flag, and the storage service where they use it, before going on.
 */
#include "FriendListManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "SocialGate.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/SaveManager.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "online/login/GameServicesOfOSManager.h"
#include "online/login/QuorvexFacebook.h"
#include "online/social/RewardsManager.h"
#include "online/storage/IStorageService.h"

namespace online {

ENGINE_TYPE(FriendListManager);

namespace {

using data::SaveManager;
using Quorvex::Analytics::AnalyticsBroadcaster;

constexpr int kSummaryNumbers = 4;

// A failed read or a summary that is too short yields 0 for the numbers it lacks.
int SummaryAt(const CloudRead<Summary>& summary, size_t index) {
    return summary.value && index < summary.value->size() ? (*summary.value)[index] : 0;
}

}  // namespace

// A linear search by id. The pointer leads into the vector, so a later Add may invalidate it; use
// it at once and don't keep it.
const FriendListData* FriendMap::Find(std::string_view uid) const {
    const auto found =
        std::ranges::find(entries_, uid, [](const auto& entry) { return std::string_view(entry.first); });
    return found == entries_.end() ? nullptr : &found->second;
}

bool FriendMap::Add(std::string uid, FriendListData data) {
    // Must run before the moves below, which leave uid and data emptied.
    if (Find(uid)) return false;
    entries_.emplace_back(std::move(uid), std::move(data));
    return true;
}

void FriendListManager::Describe(engine::Fields<FriendListManager>& fields) {
    fields.Call("GetFriends", &FriendListManager::GetFriends);
}

void FriendListManager::Awake() {
    if (Instance && Instance.Get() != this) {
        // The duplicate returns before it registers any listener, and Instance keeps pointing to
        // the first object.
        engine::Destroy(GetObject());
        return;
    }
    Instance = this;
    engine::Scenes::KeepAcrossLoads(GetObject());
    engine::Scenes::OnLoaded.Add(this, &FriendListManager::OnSceneLoaded);
    pauseListener = engine::App::Paused.Add(this, &FriendListManager::OnPause);
    focusListener = engine::App::Focused.Add(this, &FriendListManager::OnFocus);
}

void FriendListManager::OnDestroy() {
    // A duplicate destroyed by Awake ends up here as well; it registered nothing and must leave
    // the first object's listeners alone.
    if (Instance.Get() != this) return;
    engine::Scenes::OnLoaded.Remove(this, &FriendListManager::OnSceneLoaded);
    engine::App::Paused.Remove(pauseListener);
    engine::App::Focused.Remove(focusListener);
}

void FriendListManager::OnSceneLoaded(engine::Scene& scene) {
    // The scene's name only has to contain the main menu's name. The flag is set by a readable
    // answer of the social network, so after a failed one the next menu load asks again.
    if (scene.Name().find(kMainMenuScene) != std::string::npos && !checkedBefore) GetFriends();
}

void FriendListManager::OnPause(bool paused) {
    if (paused) previousDate = engine::Clock::Now();
}

void FriendListManager::OnFocus(bool focused) {
    if (!focused) {
        // Losing focus and pausing both stamp the time, so the later of the two is where the
        // absence is measured from.
        previousDate = engine::Clock::Now();
        return;
    }
    const double away = std::chrono::duration<double>(engine::Clock::Now() - previousDate).count();
    // Exactly 900 seconds away is not enough; 901 starts a new query, whatever checkedBefore says.
    if (away > kRefreshAfterSeconds) GetFriends();
}

void FriendListManager::GetFriends() {
    // A new map replaces the old one instead of clearing it, so a FriendList that still shares the
    // old map keeps its entries. This comes before the checks, so without a signed-in user the
    // manager holds no friends.
    friendDataDict = std::make_shared<FriendMap>();
    if (NoAuthenticatedUser()) return engine::Log::Info("FriendListManager: No authenticated user");
    if (!FriendsFeatureEnabled() || !SaveManager::HasStorageService()) return;
    if (QuorvexFacebook::IsInitialized())
        QuorvexFacebook::GraphRequest(QuorvexFacebook::kFriendsGraphPath,
                                      [this, life = LifeFlag()](const std::string& answer) {
                                          if (!life->alive || !SaveManager::HasStorageService()) return;
                                          OnFacebookFriends(answer, SaveManager::GetStorageService());
                                      });
    else
        engine::Log::Info("FriendListManager - GetFriends - Has not login to facebook yet!");
    // Asked independently of the social network, so one provider can deliver friends when the
    // other is not signed in.
    if (GameServicesOfOSManager::IsGameServicesAuthenticated())
        AskGameServices();
    else
        engine::Log::Info("FriendListManager - GetFriends - Has not login to game services yet!");
}

void FriendListManager::OnFacebookFriends(const std::string& rawAnswer, IStorageService& remoteStorage) {
    // Parsing with exceptions turned off returns a discarded value for malformed text, which then
    // fails the object test on the next line.
    const auto answer = nlohmann::json::parse(rawAnswer, nullptr, false);
    if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_array()) return;
    const auto& friends = answer["data"];
    for (const auto& person : friends) {
        if (!person.is_object() || !person.contains("name") || !person.contains("id")) continue;
        if (!person["name"].is_string() || !person["id"].is_string()) continue;
        std::string name = person["name"].get<std::string>();
        std::string id = person["id"].get<std::string>();
        // The look-up answers later, so the callback owns copies of the name and id, and fetches
        // the storage service afresh instead of holding on to the reference.
        remoteStorage.FindFriendFirebaseuidFromFacebookID(
            id, [this, life = LifeFlag(), name, id](const std::string& uid) {
                if (!life->alive || !SaveManager::HasStorageService()) return;
                AddToDictionary(SaveManager::GetStorageService(), uid, name, id, kFacebookProvider);
            });
    }
    // Counts the entries as received, including those skipped above and friends whose cloud id is
    // not yet known.
    AnalyticsBroadcaster::SetUserProperties("Friend_Count", std::to_string(friends.size()), nullptr, nullptr);
    // An empty friend list also counts as an answer. Unreadable text returned earlier and leaves
    // the flag unset.
    checkedBefore = true;
}

void FriendListManager::AskGameServices() {
    auto* services = GameServicesOfOSManager::Instance;
    if (!services) return;
    services->GetFriends([this, life = LifeFlag()](auto friends) {
        if (!life->alive || !SaveManager::HasStorageService()) return;
        // Each look-up is a second wait, so its callback carries the life flag on, with its own
        // copies of the id and name, as the list ends with the outer callback.
        for (const auto& [id, profile] : friends)
            SaveManager::GetStorageService().FindFriendFirebaseuidFromGameServicesOfOSID(
                id, [this, life, name = profile.name, id = id](const std::string& uid) {
                    if (!life->alive || !SaveManager::HasStorageService()) return;
                    AddToDictionary(SaveManager::GetStorageService(), uid, name, id, kGameServicesProvider);
                });
    });
}

void FriendListManager::AddToDictionary(IStorageService& remoteStorage, const std::string& firebaseuid,
                                        std::string username, std::string id, std::string authprovidername) {
    // The friend is added even when the summary can't be read; the level and the other numbers are
    // then 0.
    remoteStorage.RetrieveSummary(firebaseuid, [this, life = LifeFlag(), firebaseuid, username, id,
                                                authprovidername](CloudRead<Summary> summary) {
        if (!life->alive) return;
        FriendListData data{{authprovidername, username, id},
                            {SummaryAt(summary, 0), SummaryAt(summary, 1), SummaryAt(summary, 2),
                             SummaryAt(summary, kSummaryNumbers - 1)}};
        AddFriend(firebaseuid, std::move(data));
    });
}

void FriendListManager::AddFriend(const std::string& firebaseuid, FriendListData data) {
    // Copied now because the data is moved into the map before the log line needs the id.
    const std::string providerId = data.authProviderInfo.id;
    // Someone found through both providers is added once, so rewards are pulled only for a friend
    // new to this map.
    if (friendDataDict->Add(firebaseuid, std::move(data))) {
        if (RewardsManager::Instance) RewardsManager::Instance->PullRewardsData();
        engine::Log::Info("FriendListManager.GetFriends: facebookid: " + providerId + "--firebaseuid: " + firebaseuid);
    }
    AnalyticsBroadcaster::SetUserProperties("Signed_Friend_Count", std::to_string(friendDataDict->size()), nullptr,
                                            nullptr);
    // A stored time is left alone, as it may be that of a real gift; seeding again at each query
    // would reset the cooldown.
    if (SaveManager::HasGiftTime(firebaseuid)) return;
    const bool firstLogin = data::CommonVariables::Instance && data::CommonVariables::Instance->IsFirstLogin;
    const engine::Date now = engine::Clock::Now();
    // Against a cooldown of 1440 minutes, a seed 20 hours back leaves 4 hours to wait, while one a
    // full day back has run out as soon as any time passes.
    SaveManager::SaveGiftTime(firebaseuid,
                              firstLogin ? now.AddDays(-kFirstLoginSeedDays) : now.AddHours(-kLaterSeedHours));
}

}  // namespace online

#pragma once
// The friends who also play, found through the social network and the game services and resolved
// to their cloud ids; it also seeds each new friend's gift time.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FriendListData.h"
#include "engine/core/Component.h"
#include "engine/core/Date.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

namespace online {

class IStorageService;

// Friends by cloud user id, in the order they were found.
class FriendMap {
public:
    const FriendListData* Find(std::string_view uid) const;
    // false, keeping the first, when the id is already there.
    bool Add(std::string uid, FriendListData data);
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<std::pair<std::string, FriendListData>> entries_;
};

// One per run, kept across scene loads (a later copy destroys its own object). Every query starts
// a new map; look-ups of an older query that answer late still add to the new one. The social
// network's query counts as done once per run, until sign-out; the game services are asked at
// every main menu load until then.
class FriendListManager : public engine::Component {
public:
    static constexpr double kRefreshAfterSeconds = 900.0;
    static constexpr const char* kFacebookProvider = "facebook";
    static constexpr const char* kGameServicesProvider = "playservices";
    static constexpr const char* kMainMenuScene = "MainMenu";
    // A friend found at the first login may be sent a gift at once; one found later, 4 hours on.
    static constexpr double kFirstLoginSeedDays = 1.0;
    static constexpr double kLaterSeedHours = 20.0;

    static inline engine::Ref<FriendListManager> Instance;
    static inline engine::Date previousDate;
    static inline bool checkedBefore = false;

    static void Describe(engine::Fields<FriendListManager>& fields);

    static bool CheckedBefore() { return checkedBefore; }
    const std::shared_ptr<FriendMap>& FriendDataDict() const { return friendDataDict; }

    void GetFriends();
    void AddToDictionary(IStorageService& remoteStorage, const std::string& firebaseuid, std::string username,
                         std::string id, std::string authprovidername);
    // The social network's raw answer to the friend query.
    void OnFacebookFriends(const std::string& rawAnswer, IStorageService& remoteStorage);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(engine::Scene& scene);
    void OnPause(bool paused);
    void OnFocus(bool focused);
    void AskGameServices();
    void AddFriend(const std::string& firebaseuid, FriendListData data);

    std::shared_ptr<FriendMap> friendDataDict = std::make_shared<FriendMap>();
    int pauseListener = 0;
    int focusListener = 0;
};

}  // namespace online

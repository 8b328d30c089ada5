#pragma once
// A thin layer over the social network for the network's test scene: sign-in with read and
// publish permissions, the player's name and id, the app's scores, the player's picture, sharing
// a link, an invitation and sign-out.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace online {

// The player as the network describes them.
struct FBUserEntity {
    std::string name;
    std::string id;

    static void Describe(engine::Fields<FBUserEntity>& fields) {
        fields("name", &FBUserEntity::name)("id", &FBUserEntity::id);
    }
};

// A player's score in the app, as the network lists it.
struct FBScoreEntity {
    int score = 0;
    FBUserEntity user;
};

// The envelope of a network answer that holds a list.
template <class T>
struct FBDataEntity {
    std::vector<T> data;
};

// Every answer comes in its callback on a later frame; without a network service each answers
// as a failure.
class FacebookManager : public engine::Component {
public:
    static constexpr const char* TYPE_SMALL = "small";
    static constexpr const char* TYPE_NORMAL = "normal";
    static constexpr const char* TYPE_ALBUM = "album";
    static constexpr const char* TYPE_LARGE = "large";
    static constexpr const char* TYPE_SQUARE = "square";

    static void Describe(engine::Fields<FacebookManager>& fields) { fields("appId", &FacebookManager::appId); }

    // Signs in asking for the read permissions, then for the publish ones; true when the
    // network then reports a signed-in player.
    void Login(const std::vector<std::string>& readPermissionList, std::vector<std::string> publishPermissionList,
               std::function<void(bool)> callback);
    void LogOut();
    void RetrieveUserEntity(std::function<void(std::optional<FBUserEntity>)> callback);
    // The app's scores on the network; an empty list when it cannot answer.
    void RetrieveScores(std::function<void(std::vector<FBScoreEntity>)> callback);
    // Hands the link, titled, to the device's share sheet; false when the device has none.
    void ShareLink(const std::string& link, const std::string& linkName, std::function<void(bool)> callback);
    // Asks the player's friends to play, through the share sheet; false when the device has none.
    void Invite(const std::string& message, const std::string& title, std::function<void(bool)> callback);
    // The sprite of the player's picture, drawn `width` pixels wide; none when the network has none.
    void RetrieveProfilePicture(const std::string& userID, const std::string& type, int height, int width,
                                std::function<void(std::optional<std::string>)> callback);

    // The app's id on the network, which names its scores.
    std::string appId;
};

}  // namespace online

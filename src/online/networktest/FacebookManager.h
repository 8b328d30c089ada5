#pragma once
// A thin layer over the social network for the network's test scene: sign-in with read and
// publish permissions, the player's name and id, the player's picture, sign-out.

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

// Every answer comes in its callback on a later frame; without a network service each answers
// as a failure.
class FacebookManager : public engine::Component {
public:
    static constexpr const char* TYPE_SMALL = "small";
    static constexpr const char* TYPE_NORMAL = "normal";
    static constexpr const char* TYPE_ALBUM = "album";
    static constexpr const char* TYPE_LARGE = "large";
    static constexpr const char* TYPE_SQUARE = "square";

    static void Describe(engine::Fields<FacebookManager>&) {}

    // Signs in asking for the read permissions, then for the publish ones; true when the
    // network then reports a signed-in player.
    void Login(std::vector<std::string> readPermissionList, std::vector<std::string> publishPermissionList,
               std::function<void(bool)> callback);
    void LogOut();
    void RetrieveUserEntity(std::function<void(std::optional<FBUserEntity>)> callback);
    // The sprite of the player's picture; the type and size are what the caller would show.
    void RetrieveProfilePicture(const std::string& userID, const std::string& type, int height, int width,
                                std::function<void(std::optional<std::string>)> callback);
};

}  // namespace online

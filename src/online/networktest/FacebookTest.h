#pragma once
// The buttons of the social network's test scene.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace online {

class FacebookManager;

// Each button runs one request and logs its answer; the last line also shows on the scene's
// output text, and the player's picture on its image.
class FacebookTest : public engine::Component {
public:
    static constexpr int kPictureSize = 128;

    static void Describe(engine::Fields<FacebookTest>& fields);

    void Login();
    void WhoAmI();
    void ListScores();
    void ShowProfilePicture();
    void ShareLink();
    void Invite();
    void LogOut();

private:
    void Report(const std::string& line);

    engine::Ref<engine::Image> profileImage;
    engine::Ref<FacebookManager> facebookManager;
    engine::Ref<engine::Text> output;
    // What the share button shares: a store page and its title.
    std::string link;
    std::string linkName;
};

}  // namespace online

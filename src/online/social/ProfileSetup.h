#pragma once
// The profile tab: the player's name, the four totals of the profile record and the avatar,
// which opens the avatar screen.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace shell {
class ButtonListManager;
class MenuSystem;
}  // namespace shell

namespace online {

// The name shows only for a player signed in with the social network; the totals keep their
// scene texts while the common data service is missing.
class ProfileSetup : public engine::Component {
public:
    static constexpr const char* kAvatarScreen = "Avatars";
    static constexpr float kFade = 0.5f;
    // The picture's key among the engine's pictures: a newer file replaces the older one's pixels.
    static constexpr const char* kPictureKey = "userPic";

    static void Describe(engine::Fields<ProfileSetup>& fields);

    void SetUsername();
    void SetUserInfos();
    // Shows the picture saved beside the save, when there is one.
    void SetProfilePicture();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Decodes the PNG bytes and shows them, as a sprite over the whole picture with its pivot at
    // the centre, on profilePic's image.
    void ShowPicture(const std::string& pngBytes);

    engine::Ref<shell::MenuSystem> menuSystem;
    engine::Ref<engine::Object> profilePic;
    engine::Ref<shell::ButtonListManager> buttonListManager;
    engine::Ref<engine::Object> profileIcon;
    engine::Ref<engine::Object> avatarObjectHieararchy;
    engine::Ref<engine::Button> profileImageObject;
    engine::Ref<engine::Text> userName;
    engine::Ref<engine::Text> totalEarn;
    engine::Ref<engine::Text> totalOrder;
    engine::Ref<engine::Text> totalStars;
    engine::Ref<engine::Text> totalHappyCustomer;
    // The sprite name of the shown picture.
    std::string texture;
    int avatarListener = 0;
};

}  // namespace online

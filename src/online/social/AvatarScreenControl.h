#pragma once
// The avatar screen "Avatars": a grid of the design's avatars, of which the player picks one for
// the profile and the main menu's top bar.

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/SceneFiles.h"

namespace engine {
class Button;
class Image;
class Object;
}  // namespace engine

namespace shell {
class ButtonListManager;
class MenuSystem;
}  // namespace shell

namespace online {

// Shows the saved avatar in both places when the scene loads. A saved index outside the list (as
// after a design change that shortens it) shows the first avatar.
class AvatarScreenControl : public engine::Component {
public:
    static constexpr float kConfirmationSeconds = 2.0f;
    static constexpr const char* kLockIcon = "LockIcon";
    static constexpr const char* kProfilePicture = "ProfilePicture";

    static void Describe(engine::Fields<AvatarScreenControl>& fields);

    void SetAvatarButtons();
    void SetTheNewAvatar(int j);
    engine::Routine SelectionEffectRoutine(int j);
    void EndAnimAndCloseWindow();

    // The avatar shown for a saved index: the index itself when it lies in the list, else 0.
    static int ShownAvatarIndex(int savedIndex, size_t avatarCount);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowAvatar(const engine::SpriteName& sprite);

    engine::Ref<shell::MenuSystem> menuSystem;
    engine::Ref<engine::Object> avatarSelectionWindow;
    engine::Ref<engine::Object> avatarSelectionAnimatorObject;
    engine::Ref<engine::Image> selectedAvatarToBeAnimated;
    engine::Ref<engine::Button> avatarSelectionCloseButton;
    engine::TemplateName avatarObject;
    engine::Ref<shell::ButtonListManager> buttonListManager;
    engine::Ref<engine::Object> profileIcon;
    engine::Ref<engine::Object> profileImageObject;
    std::vector<engine::Ref<engine::Object>> createdAvatars;
    std::vector<engine::SpriteName> avatarsBody;
    // The listeners added while the screen shows, removed when it hides.
    std::vector<std::pair<engine::Ref<engine::Button>, int>> listeners;
};

}  // namespace online

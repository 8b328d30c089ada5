#pragma once
// The game's logo scene: first-run set-up, the terms, the way in, then the next scene.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace online {
class LoginSystemManager;
}

namespace shell {

// Prepares the save on the first run and records the version, fades in, asks once for the
// approval of the terms, lets the player in and fades out into the story on the very first open,
// or into the main menu.
class GameLogo : public engine::Component {
public:
    static constexpr float kFadeSeconds = 1;
    static constexpr float kWaitBeforeFadeOut = 0.5f;
    static constexpr const char* kStoryScene = "Story";
    static constexpr const char* kMainMenuScene = "MainMenu";
    static constexpr const char* kTermsItem = "TermsAndConditions";

    engine::Ref<engine::Object> loading;
    engine::Ref<engine::Object> termsPopUp;
    engine::Ref<engine::Object> loginMenu;
    engine::Ref<engine::Image> faderImage;

    static void Describe(engine::Fields<GameLogo>& fields);

    // The approve button of the terms.
    void ApproveTerms();
    // Fades out and loads the next scene.
    void StartSceneChange();
    // "Story" on the first open, unless the developer options leave it out; else "MainMenu".
    static const char* NextScene();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine FadeIn();
    engine::Routine FadeOut();
    void CheckConsent();
    void StartAuthentication();
    void GuestSignIn();
    static bool DemoMode();

    engine::Color fadeColor;
    engine::Ref<online::LoginSystemManager> loginSystemManager;
};

}  // namespace shell

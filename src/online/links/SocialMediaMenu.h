#pragma once
// The buttons that send the player to the game's pages on the social networks.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace online {

// Each press kicks its button and opens the page; the photo and friends networks first try
// their app's own link and open the web page when, half a second later, no app has taken the
// game away. The press is reported once the player comes back to the game.
class SocialMediaMenu : public engine::Component {
public:
    static constexpr float kAppLinkWaitSeconds = 0.5f;

    static void Describe(engine::Fields<SocialMediaMenu>& fields);

    void OnClickInstagram();
    void OnClickFacebook();
    void OnClickYoutube();
    void OnClickTwitter();
    void RefreshButtons() {}

    std::function<void()> CreateFocusCallback(std::string itemName, std::string prefKey, engine::Button* button);
    engine::Routine CreateDoubleCheckURLDirection(std::string firstURL, std::string secondsURL);

    // The links; settings, each with its value here unless the scene gives another.
    std::string instagramAppURL = "photos://example.org/user/grillmont";
    std::string instagramBrowserURL = "https://photos.example.org/grillmont";
    std::string facebookAppURL = "friends://example.org/page/grillmont";
    std::string facebookBrowserURL = "https://friends.example.org/grillmont";
    std::string twitterURL = "https://news.example.org/grillmont";
    std::string youtubeURL = "https://videos.example.org/grillmont/videos";

    bool HasLeftGame() const { return hasLeftGame; }

protected:
    void Awake() override;

private:
    void FollowWithApp(engine::Ref<engine::Button>& button, const char* item, std::string appUrl,
                       std::string browserUrl);
    void FollowOnWeb(engine::Ref<engine::Button>& button, const char* item, std::string url);
    void OnFocus(bool focused);
    void OnPause(bool paused);

    engine::Ref<engine::Button> twitterButton;
    engine::Ref<engine::Button> youtubeButton;
    engine::Ref<engine::Button> facebookButton;
    engine::Ref<engine::Button> instagramButton;
    std::function<void()> onFocusCallback;
    bool hasLeftGame = false;
};

// A follow button; it asks for nothing of its own.
class SocialMediaButton : public engine::Component {
public:
    static void Describe(engine::Fields<SocialMediaButton>&) {}

protected:
    void OnEnable() override;
};

// A button that opens one web page, after its kick.
class URLLinkClicker : public engine::Component {
public:
    static void Describe(engine::Fields<URLLinkClicker>& fields);

    void LinkClick();

private:
    engine::Ref<engine::Button> linkButton;
    std::string linkURL;
};

}  // namespace online

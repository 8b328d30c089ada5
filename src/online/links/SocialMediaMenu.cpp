/*
 * Sends the player to a social page and reports the press when the game next gains focus. Each
 * OnClick method hands its button, event name and address to FollowWithApp or FollowOnWeb, which
 * store the report in onFocusCallback, play the kick and then open the page. The app variant goes
 * through a routine that tries the app link and then, after a wait, the web address unless
 * hasLeftGame was set meanwhile. URLLinkClicker is the plain case, with a kick and one address but
 * no report.
 */
#include "SocialMediaMenu.h"

#include "Kick.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

namespace online {

ENGINE_TYPE(SocialMediaMenu);
ENGINE_TYPE(SocialMediaButton);
ENGINE_TYPE(URLLinkClicker);

namespace {

constexpr const char* kReportEvent = "Social_Media";

}  // namespace

void SocialMediaMenu::Describe(engine::Fields<SocialMediaMenu>& fields) {
    fields("twitterButton", &SocialMediaMenu::twitterButton)("youtubeButton", &SocialMediaMenu::youtubeButton)(
        "facebookButton", &SocialMediaMenu::facebookButton)("instagramButton", &SocialMediaMenu::instagramButton);
    fields("instagramAppURL", &SocialMediaMenu::instagramAppURL)("instagramBrowserURL",
                                                                 &SocialMediaMenu::instagramBrowserURL)(
        "facebookAppURL", &SocialMediaMenu::facebookAppURL)("facebookBrowserURL", &SocialMediaMenu::facebookBrowserURL)(
        "twitterURL", &SocialMediaMenu::twitterURL)("youtubeURL", &SocialMediaMenu::youtubeURL);
    fields.Call("OnClickInstagram", &SocialMediaMenu::OnClickInstagram)
        .Call("OnClickFacebook", &SocialMediaMenu::OnClickFacebook)
        .Call("OnClickYoutube", &SocialMediaMenu::OnClickYoutube)
        .Call("OnClickTwitter", &SocialMediaMenu::OnClickTwitter)
        .Call("RefreshButtons", &SocialMediaMenu::RefreshButtons);
}

void SocialMediaMenu::Awake() {
    engine::App::Focused.Add(this, &SocialMediaMenu::OnFocus);
    engine::App::Paused.Add(this, &SocialMediaMenu::OnPause);
}

void SocialMediaMenu::OnClickInstagram() {
    FollowWithApp(instagramButton, "Instagram_Follow", instagramAppURL, instagramBrowserURL);
}

void SocialMediaMenu::OnClickFacebook() {
    FollowWithApp(facebookButton, "Facebook_Like", facebookAppURL, facebookBrowserURL);
}

void SocialMediaMenu::OnClickYoutube() {
    FollowOnWeb(youtubeButton, "Youtube_Subscribe", youtubeURL);
}

void SocialMediaMenu::OnClickTwitter() {
    FollowOnWeb(twitterButton, "Twitter_Follow", twitterURL);
}

std::function<void()> SocialMediaMenu::CreateFocusCallback(std::string itemName, std::string prefKey,
                                                           engine::Button* /*button*/) {
    // The key is held by value because the report runs long after the press, when the caller's
    // strings are gone. A press on the Instagram button sends "Social_Media" with
    // "Instagram_Follow" and a count of 1.
    return [itemName = std::move(itemName), prefKey = std::move(prefKey)] {
        Quorvex::Analytics::AnalyticsBroadcaster::LogCustomEvent(kReportEvent, prefKey, 1);
    };
}

void SocialMediaMenu::FollowWithApp(engine::Ref<engine::Button>& button, const char* item, std::string appUrl,
                                    std::string browserUrl) {
    // Stored before the kick starts, so the report is ready whenever focus returns. There is one
    // slot: a second press before then replaces the first, and only the second is reported.
    onFocusCallback = CreateFocusCallback(item, item, button.Get());
    auto open = [this, appUrl = std::move(appUrl), browserUrl = std::move(browserUrl)] {
        StartRoutine(CreateDoubleCheckURLDirection(appUrl, browserUrl));
    };
    // A missing button only costs the kick; the page opens at once.
    if (!button) return open();
    AnimateKick(*button, std::move(open));
}

void SocialMediaMenu::FollowOnWeb(engine::Ref<engine::Button>& button, const char* item, std::string url) {
    onFocusCallback = CreateFocusCallback(item, item, button.Get());
    // The address is copied into the callback, which needs nothing from the menu when the kick
    // ends 0.2 seconds later.
    auto open = [url = std::move(url)] { engine::App::OpenUrl(url); };
    if (!button) return open();
    AnimateKick(*button, std::move(open));
}

// The addresses are taken by value so that the routine owns them across its wait; references could
// outlive the callback that started it.
engine::Routine SocialMediaMenu::CreateDoubleCheckURLDirection(std::string firstURL, std::string secondsURL) {
    // Reset for each try, as a flag left set by an earlier one would keep the web page from
    // opening.
    hasLeftGame = false;
    engine::App::OpenUrl(firstURL);
    co_await engine::Seconds(kAppLinkWaitSeconds);
    // The game never went to the background: no app took the link, so the web page opens.
    if (!hasLeftGame) engine::App::OpenUrl(secondsURL);
}

void SocialMediaMenu::OnFocus(bool focused) {
    if (!focused || !onFocusCallback) return;
    // Emptied before the report runs, so that one press is reported at most once. A moved-from
    // std::function has no specified content, hence the explicit nullptr.
    auto report = std::move(onFocusCallback);
    onFocusCallback = nullptr;
    report();
}

void SocialMediaMenu::OnPause(bool paused) {
    if (!paused) hasLeftGame = true;
}

void SocialMediaButton::OnEnable() {
    GetObject().SetActive(true);
}

void URLLinkClicker::Describe(engine::Fields<URLLinkClicker>& fields) {
    fields("linkButton", &URLLinkClicker::linkButton)("linkURL", &URLLinkClicker::linkURL);
    fields.Call("LinkClick", &URLLinkClicker::LinkClick);
}

void URLLinkClicker::LinkClick() {
    // Copies the address at the moment of the press, so a change to linkURL during the kick
    // doesn't affect this opening.
    auto open = [url = linkURL] { engine::App::OpenUrl(url); };
    if (!linkButton) return open();
    AnimateKick(*linkButton, std::move(open));
}

}  // namespace online

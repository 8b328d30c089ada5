/*
 * Drives FacebookManager from a test scene: the calls registered in Describe pass a request to the
 * manager, and the results go through Report to the log and, when present, to the output text, or
 * into the profile image. Without a manager these calls do nothing. The callbacks hold this
 * component's own life flag, because the manager's check covers only the manager, and either of
 * the two may be destroyed first.
 */
#include "FacebookTest.h"

#include <fmt/format.h>

#include "FacebookManager.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace online {

ENGINE_TYPE(FacebookTest);

void FacebookTest::Describe(engine::Fields<FacebookTest>& fields) {
    fields("profileImage", &FacebookTest::profileImage)("facebookManager", &FacebookTest::facebookManager)(
        "output", &FacebookTest::output)("link", &FacebookTest::link)("linkName", &FacebookTest::linkName);
    fields.Call("Login", &FacebookTest::Login)
        .Call("WhoAmI", &FacebookTest::WhoAmI)
        .Call("ListScores", &FacebookTest::ListScores)
        .Call("ShowProfilePicture", &FacebookTest::ShowProfilePicture)
        .Call("ShareLink", &FacebookTest::ShareLink)
        .Call("Invite", &FacebookTest::Invite)
        .Call("LogOut", &FacebookTest::LogOut);
}

// The log receives every line, while the output text holds just the latest one.
void FacebookTest::Report(const std::string& line) {
    engine::Log::Info(line);
    if (output) output->SetText(line);
}

void FacebookTest::Login() {
    if (!facebookManager) return;
    facebookManager->Login({"public_profile", "user_friends", "email"}, {"publish_actions"},
                           [this, life = LifeFlag()](bool loggedIn) {
                               if (!life->alive) return;
                               if (!loggedIn) return Report("User failed to logged-in.");
                               // Only starts the picture request, whose answer comes later; a
                               // failure there is not reported, and the login message stands.
                               ShowProfilePicture();
                               Report("User has logged-in.");
                           });
}

void FacebookTest::WhoAmI() {
    if (!facebookManager) return;
    facebookManager->RetrieveUserEntity([this, life = LifeFlag()](std::optional<FBUserEntity> user) {
        if (!life->alive) return;
        // With nobody logged in, the same line is shown with both values blank.
        if (!user) return Report("User: - ID: ");
        Report(fmt::format("User: {0} - ID: {1}", user->name, user->id));
    });
}

void FacebookTest::ListScores() {
    if (!facebookManager) return;
    facebookManager->RetrieveScores([this, life = LifeFlag()](const std::vector<FBScoreEntity>& scores) {
        if (!life->alive) return;
        // An empty list, which also stands for a failed request, leaves this heading alone.
        Report("---- SCORES ----");
        for (const FBScoreEntity& entry : scores)
            Report(fmt::format("Name: {0} - Score: {1}", entry.user.name, entry.score));
    });
}

void FacebookTest::ShareLink() {
    if (!facebookManager) return;
    facebookManager->ShareLink(link, linkName, [this, life = LifeFlag()](bool shared) {
        if (life->alive) Report(fmt::format("Share Link Success: {}", shared ? "True" : "False"));
    });
}

void FacebookTest::Invite() {
    if (!facebookManager) return;
    // The message comes first and the title second; the manager hands them to the share sheet in
    // the reverse order.
    facebookManager->Invite("Oyna bunu...", "Arkadaslarini davet et, odulu kazan!",
                            [this, life = LifeFlag()](bool sent) {
                                if (life->alive) Report(fmt::format("Invite Success: {}", sent ? "True" : "False"));
                            });
}

void FacebookTest::ShowProfilePicture() {
    if (!facebookManager) return;
    facebookManager->RetrieveUserEntity([this, life = LifeFlag()](std::optional<FBUserEntity> user) {
        // The manager is tested again, since the reference can have emptied between the call and
        // its answer.
        if (!life->alive || !user || !facebookManager) return;
        facebookManager->RetrieveProfilePicture(user->id, FacebookManager::TYPE_SQUARE, kPictureSize, kPictureSize,
                                                [this, life](std::optional<std::string> sprite) {
                                                    // Without a sprite the image keeps what it showed
                                                    // before.
                                                    if (life->alive && sprite && profileImage)
                                                        profileImage->SetSprite(*sprite);
                                                });
    });
}

void FacebookTest::LogOut() {
    if (!facebookManager) return;
    facebookManager->LogOut();
    // Puts a fixed sprite in place of the player's picture, so that the image does not go on
    // showing an account that has logged out.
    if (profileImage) profileImage->SetSprite("accounts/network-social");
    Report("Logged out.");
}

}  // namespace online

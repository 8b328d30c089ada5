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
        "output", &FacebookTest::output);
    fields.Call("Login", &FacebookTest::Login)
        .Call("WhoAmI", &FacebookTest::WhoAmI)
        .Call("ShowProfilePicture", &FacebookTest::ShowProfilePicture)
        .Call("LogOut", &FacebookTest::LogOut);
}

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
                               ShowProfilePicture();
                               Report("User has logged-in.");
                           });
}

void FacebookTest::WhoAmI() {
    if (!facebookManager) return;
    facebookManager->RetrieveUserEntity([this, life = LifeFlag()](std::optional<FBUserEntity> user) {
        if (!life->alive) return;
        if (!user) return Report("User: - ID: ");
        Report(fmt::format("User: {0} - ID: {1}", user->name, user->id));
    });
}

void FacebookTest::ShowProfilePicture() {
    if (!facebookManager) return;
    facebookManager->RetrieveUserEntity([this, life = LifeFlag()](std::optional<FBUserEntity> user) {
        if (!life->alive || !user || !facebookManager) return;
        facebookManager->RetrieveProfilePicture(user->id, FacebookManager::TYPE_SQUARE, kPictureSize, kPictureSize,
                                                [this, life](std::optional<std::string> sprite) {
                                                    if (life->alive && sprite && profileImage)
                                                        profileImage->SetSprite(*sprite);
                                                });
    });
}

void FacebookTest::LogOut() {
    if (!facebookManager) return;
    facebookManager->LogOut();
    if (profileImage) profileImage->SetSprite("accounts/network-social");
    Report("Logged out.");
}

}  // namespace online

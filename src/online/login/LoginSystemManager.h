#pragma once
// The player's way into the game: for now as a guest.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace shell {
class GameLogo;
}

namespace online {

// Signs the player in. Until accounts exist, only as a guest: the choice is saved, and the
// start-up goes on to the next scene.
class LoginSystemManager : public engine::Component {
public:
    static constexpr const char* kGuestLogMessage = "LoginSystemManager: Logging in as a guest!";

    engine::Ref<shell::GameLogo> gameLogo;

    static void Describe(engine::Fields<LoginSystemManager>& fields);

    void GuestSignIn();
};

}  // namespace online

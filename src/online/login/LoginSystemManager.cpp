#include "LoginSystemManager.h"

#include <string>
#include <vector>

#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "shell/startup/GameLogo.h"

namespace online {

ENGINE_TYPE(LoginSystemManager);

void LoginSystemManager::Describe(engine::Fields<LoginSystemManager>& fields) {
    fields("gameLogo", &LoginSystemManager::gameLogo);
    fields.Call("GuestSignIn", &LoginSystemManager::GuestSignIn);
}

void LoginSystemManager::GuestSignIn() {
    engine::Log::Info(kGuestLogMessage);
    data::SaveManager::SetLoginType(std::vector<std::string>{std::string(data::SaveManager::kGuestLogin)});
    if (gameLogo) gameLogo->StartSceneChange();
}

}  // namespace online

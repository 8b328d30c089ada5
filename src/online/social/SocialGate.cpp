/*
 * Answers whether friend features and online access are open to the player, combining the remote
 * configuration, the authentication wrapper and the saved sign-in state on each call without
 * keeping anything.
 */
#include "SocialGate.h"

#include <algorithm>

#include "data/remote/GeneralConfig.h"
#include "data/remote/RemoteConfigContainer.h"
#include "data/save/SaveManager.h"
#include "online/backend/QuorvexFirebaseAuthentication.h"
#include "online/login/LoginSystemManager.h"

namespace online {

bool FriendsFeatureEnabled() {
    const auto general = data::RemoteConfigContainer::GetConfig<data::GeneralConfig>("general");
    return general && general->Enabled && general->FriendsInviteEnabled;
}

bool NoAuthenticatedUser() {
    auto* authentication = QuorvexFirebaseAuthentication::instance;
    // A wrapper that does not exist yet is not counted as a missing user; the saved sign-in alone
    // decides then.
    return (authentication && !authentication->HasUserInfo()) || !data::SaveManager::HasSignedIn();
}

bool SignedInWithFacebook() {
    if (!data::SaveManager::HasSignedIn()) return false;
    const auto loginTypes = data::SaveManager::GetLoginType();
    return loginTypes && std::ranges::find(*loginTypes, LoginSystemManager::kFacebookLogin) != loginTypes->end();
}

}  // namespace online

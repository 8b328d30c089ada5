#pragma once
// The platform's game services: sign-in within a time limit, the server auth code, the player's
// name and friends, sign-out.

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "services/AccountServices.h"

namespace online {

// Keeps its first instance across scene loads. A sign-in answers exactly once: the auth code on
// success, "N/A" when the services refused, the empty text when the limit passed first (a later
// answer is dropped).
class GameServicesOfOSManager : public engine::Component {
public:
    static constexpr float kSignInLimitSeconds = 45;
    static constexpr const char* kFailedCode = "N/A";

    static inline GameServicesOfOSManager* Instance = nullptr;

    static void Describe(engine::Fields<GameServicesOfOSManager>&) {}

    static bool IsGameServicesAuthenticated();
    // The local player's id on the services, or the empty text.
    static std::string LocalUserId();
    // The local player's name on the services, or the empty text.
    static std::string LocalUserName();
    void SignIn(const std::function<void(std::string)>& onResult);
    static void SignOut();
    void GetFriends(const std::function<void(std::map<std::string, services::NetworkAccount>)>& friendsCallBack) const;

    bool IsAuthenticateProcessCompleted() const { return isAuthenticateProcessCompleted; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine SignInTimeLimit(std::function<void(std::string)> onResult, int attempt);
    static services::NetworkService* Services();
    static void SaveLocalUserName();

    bool isAuthenticateProcessCompleted = true;
    int attempt = 0;
};

}  // namespace online

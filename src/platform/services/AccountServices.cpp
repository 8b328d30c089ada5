/*
 * Holds the installed sign-in networks and the authentication service in process-wide slots, and
 * turns networks and errors into fixed texts. Each slot starts null and owns what Set gives it, so
 * a later Set destroys the previous service and leaves pointers taken from Get dangling.
 */
#include "AccountServices.h"

#include <array>

namespace services {

namespace {

// Indexed by the enum's value: SocialNetwork is 0, GameServices 1. A third network needs a larger
// array, as the index is not checked.
std::array<std::unique_ptr<NetworkService>, 2>& NetworkSlots() {
    static std::array<std::unique_ptr<NetworkService>, 2> services;
    return services;
}

std::unique_ptr<AuthService>& AuthSlot() {
    static std::unique_ptr<AuthService> service;
    return service;
}

}  // namespace

std::string_view ProviderOf(Network network) {
    return network == Network::SocialNetwork ? "facebook.com" : "playgames.google.com";
}

std::string_view NameOf(AuthError error) {
    switch (error) {
        case AuthError::None: return "None";
        case AuthError::InvalidEmail: return "InvalidEmail";
        case AuthError::WeakPassword: return "WeakPassword";
        case AuthError::EmailAlreadyInUse: return "EmailAlreadyInUse";
        case AuthError::WrongPassword: return "WrongPassword";
        case AuthError::UserNotFound: return "UserNotFound";
        case AuthError::UserMismatch: return "UserMismatch";
        case AuthError::ProviderAlreadyLinked: return "ProviderAlreadyLinked";
        case AuthError::NoSuchProvider: return "NoSuchProvider";
        case AuthError::InvalidActionCode: return "InvalidActionCode";
        case AuthError::Failure: return "Failure";
    }
    // Reached only by a value outside the enum; with no default above, compilers can warn about an
    // unnamed enumerator.
    return "Failure";
}

NetworkService* NetworkService::Get(Network network) {
    return NetworkSlots()[static_cast<size_t>(network)].get();
}

void NetworkService::Set(Network network, std::unique_ptr<NetworkService> service) {
    NetworkSlots()[static_cast<size_t>(network)] = std::move(service);
}

AuthService* AuthService::Get() {
    return AuthSlot().get();
}

void AuthService::Set(std::unique_ptr<AuthService> service) {
    AuthSlot() = std::move(service);
}

}  // namespace services

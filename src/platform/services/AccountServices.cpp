#include "AccountServices.h"

#include <array>

namespace services {

namespace {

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

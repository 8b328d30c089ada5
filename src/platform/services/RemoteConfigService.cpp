/*
 * Owns the one remote configuration service in a function-local static: Set takes ownership and
 * destroys the service before it, and Get only lends a pointer, null until something is set.
 */
#include "RemoteConfigService.h"

namespace services {

namespace {

std::unique_ptr<RemoteConfigService>& Slot() {
    static std::unique_ptr<RemoteConfigService> service;
    return service;
}

}  // namespace

RemoteConfigService* RemoteConfigService::Get() {
    return Slot().get();
}

void RemoteConfigService::Set(std::unique_ptr<RemoteConfigService> service) {
    Slot() = std::move(service);
}

}  // namespace services

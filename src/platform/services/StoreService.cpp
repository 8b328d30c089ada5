/*
 * Owns the single store service; Set destroys the one it replaces, so a pointer from Get must not
 * be kept across it.
 */
#include "StoreService.h"

namespace services {

namespace {

std::unique_ptr<StoreService>& Slot() {
    static std::unique_ptr<StoreService> service;
    return service;
}

}  // namespace

StoreService* StoreService::Get() {
    return Slot().get();
}

void StoreService::Set(std::unique_ptr<StoreService> service) {
    Slot() = std::move(service);
}

}  // namespace services

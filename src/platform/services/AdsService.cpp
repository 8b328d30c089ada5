/*
 * Owns the one installed adverts service; Set destroys the previous one, its events included, so
 * earlier pointers dangle.
 */
#include "AdsService.h"

namespace services {

namespace {

std::unique_ptr<AdsService>& Slot() {
    static std::unique_ptr<AdsService> service;
    return service;
}

}  // namespace

AdsService* AdsService::Get() {
    return Slot().get();
}

void AdsService::Set(std::unique_ptr<AdsService> service) {
    Slot() = std::move(service);
}

}  // namespace services

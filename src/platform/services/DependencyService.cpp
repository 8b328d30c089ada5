/*
 * Owns the installed dependency checker, null until Set, and gives each status its name.
 */
#include "DependencyService.h"

#include <array>

namespace services {

namespace {

// In the enum's order, since NameOf uses the value as index: UnavailableMissing is 3. A status
// added at the end without a name makes at() throw std::out_of_range.
constexpr std::array<std::string_view, 8> kStatusNames = {
    "Available",           "UnavailableDisabled",   "UnavailableInvalid",
    "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdateRequired",
    "UnavailableUpdating", "UnavailableOther"};

std::unique_ptr<DependencyService>& Slot() {
    static std::unique_ptr<DependencyService> service;
    return service;
}

}  // namespace

std::string_view NameOf(DependencyStatus status) {
    return kStatusNames.at(static_cast<size_t>(status));
}

DependencyService* DependencyService::Get() {
    return Slot().get();
}

void DependencyService::Set(std::unique_ptr<DependencyService> service) {
    Slot() = std::move(service);
}

}  // namespace services

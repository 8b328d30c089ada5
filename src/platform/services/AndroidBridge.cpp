/*
 * Owns the device bridge in one static slot, null until Set, which destroys the bridge it
 * replaces.
 */
#include "AndroidBridge.h"

namespace services {

namespace {

std::unique_ptr<AndroidBridge>& Slot() {
    static std::unique_ptr<AndroidBridge> bridge;
    return bridge;
}

}  // namespace

AndroidBridge* AndroidBridge::Get() {
    return Slot().get();
}

void AndroidBridge::Set(std::unique_ptr<AndroidBridge> bridge) {
    Slot() = std::move(bridge);
}

}  // namespace services

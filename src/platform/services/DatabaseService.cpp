/*
 * Owns the installed database service and checks path keys without needing one installed.
 */
#include "DatabaseService.h"

#include <algorithm>

namespace services {

namespace {

std::unique_ptr<DatabaseService>& Slot() {
    static std::unique_ptr<DatabaseService> service;
    return service;
}

constexpr std::string_view kForbidden = "/.#$[]";

}  // namespace

bool DatabaseService::IsValidKey(std::string_view key) {
    return !key.empty() && std::ranges::none_of(key, [](char c) {
        // Without the cast, a signed char would make UTF-8 bytes negative and so below 0x20; with
        // it "é" (0xC3 0xA9) passes, while "a/b" fails.
        const auto code = static_cast<unsigned char>(c);
        return code < 0x20 || code == 0x7F || kForbidden.find(c) != std::string_view::npos;
    });
}

DatabaseService* DatabaseService::Get() {
    return Slot().get();
}

void DatabaseService::Set(std::unique_ptr<DatabaseService> service) {
    Slot() = std::move(service);
}

}  // namespace services

/*
 * Owns the installed file storage in a static slot; Get lends it, and Set destroys the one it
 * replaces.
 */
#include "FileStorageService.h"

namespace services {

namespace {

std::unique_ptr<FileStorageService>& Slot() {
    static std::unique_ptr<FileStorageService> service;
    return service;
}

}  // namespace

FileStorageService* FileStorageService::Get() {
    return Slot().get();
}

void FileStorageService::Set(std::unique_ptr<FileStorageService> service) {
    Slot() = std::move(service);
}

}  // namespace services

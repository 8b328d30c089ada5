/*
 * Claims a folder by holding an flock on a file inside it. Take makes the folder, opens the file
 * and tries the lock, then hands the descriptor to a FolderLock, which releases the claim by
 * closing it. The lock file itself stays behind.
 */
#include "FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

constexpr const char* kLockFileName = "grillmont.lock";
constexpr mode_t kLockFileMode = 0644;

}  // namespace

std::optional<FolderLock> FolderLock::Take(const std::string& folder, Failure& failure, std::string& message) {
    // Set first, so the early returns need only a message.
    failure = Failure::Unwritable;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        message = fmt::format("the data folder {} cannot be made: {}", folder, error.message());
        return std::nullopt;
    }
    const std::string path = (std::filesystem::path(folder) / kLockFileName).string();
    // Close-on-exec, so that programs the game starts (a link opener) do not keep the folder locked.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockFileMode);
    if (fd < 0) {
        message = fmt::format("the data folder {} cannot be written: {}", folder, std::strerror(errno));
        return std::nullopt;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved because close may overwrite errno.
        const int cause = errno;
        close(fd);
        failure = cause == EWOULDBLOCK ? Failure::InUse : Failure::Unwritable;
        message = cause == EWOULDBLOCK
                      ? fmt::format("another game is already running on the data folder {}", folder)
                      : fmt::format("the data folder {} cannot be locked: {}", folder, std::strerror(cause));
        return std::nullopt;
    }
    return FolderLock(fd);
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        // The old claim ends before the new one is taken over; -1 then keeps the source's
        // destructor from closing it.
        if (fd_ >= 0) close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace engine

#pragma once
// The claim of one running game on its data folder.

#include <optional>
#include <string>

namespace engine {

// An exclusive lock on a lock file in a folder, held while the object lives. The system drops it
// when the process ends, however it ends, so a killed game never leaves its folder locked.
class FolderLock {
public:
    enum class Failure { InUse, Unwritable };

    // The lock, or why not (with a message naming the folder and the cause).
    static std::optional<FolderLock> Take(const std::string& folder, Failure& failure, std::string& message);

    FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int fd) : fd_(fd) {}

    int fd_ = -1;
};

}  // namespace engine

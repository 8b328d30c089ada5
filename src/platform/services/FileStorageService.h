#pragma once
// The backend's cloud file storage as the game uses it: files such as map bundles, streamed into
// memory with progress reports.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "RemoteConfigService.h"

namespace services {

class FileStorageService {
public:
    using Progress = std::function<void(int64_t bytesTransferred, int64_t totalByteCount)>;
    // The outcome and, when completed, the file's bytes; otherwise the cause.
    using Done = std::function<void(TaskOutcome outcome, std::string bytesOrCause)>;

    virtual ~FileStorageService() = default;

    // Streams the file at a path inside the storage; progress and the end come on later frames,
    // in that order. A path that climbs out of the storage fails.
    virtual void Download(std::string_view path, Progress progress, Done done) = 0;
    // Stores bytes at a path inside the storage, replacing a file there only once all are
    // written; the outcome comes on a later frame, with the cause when it failed.
    virtual void Upload(std::string_view path, std::string bytes, Done done) = 0;
    // The bucket that the backend's app options name for this storage.
    virtual std::string StorageBucket() const = 0;

    // The implementation the game uses; src/app sets it.
    static FileStorageService* Get();
    static void Set(std::unique_ptr<FileStorageService> service);
};

}  // namespace services

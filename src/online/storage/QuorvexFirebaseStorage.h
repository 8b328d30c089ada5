#pragma once
// The game's way into the backend's cloud file storage: map bundles streamed into memory with
// progress, pictures downloaded to a local file, small files as bytes, and uploads.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "services/RemoteConfigService.h"

namespace online {

// No state of its own: each call names a file by its path inside the storage bucket, such as
// "Images/" + name + ".png". A path that is absolute, climbs with "..", or is otherwise no plain
// path inside the bucket is refused before the storage is asked. Streamed downloads and uploads
// are routines that a caller starts on one of its components; they report a failure in the log
// only. The other downloads always call back once, with false or none on any failure.
class QuorvexFirebaseStorage {
public:
    using BytesCallback = std::function<void(std::string bytes)>;
    using OptionalBytesCallback = std::function<void(std::optional<std::string> bytes)>;
    using ProgressAction = std::function<void(int64_t bytesTransferred, int64_t totalByteCount)>;
    using DoneCallback = std::function<void(bool succeeded)>;

    // The most a streamed download may bring: a longer file is a failure, not a shortened file.
    static constexpr int64_t kMostStreamedBytes = int64_t(64) << 20;
    // The most the download into memory accepts.
    static constexpr int64_t kMostInMemoryBytes = int64_t(1) << 20;
    // The storage bucket's name for streamed downloads, a setting of the build; the other
    // operations take the bucket of the backend's app options.
    static constexpr const char* kBucketName = "grillmont-content";

    // The reference of a path in a bucket, "gs://BUCKET/PATH"; none for a path that could leave it.
    static std::optional<std::string> MakeReference(std::string_view firebaseFolderPath,
                                                    std::string_view bucket = kBucketName);
    // A relative path of plain names joined by "/": no "..", no ".", no empty step, not absolute.
    static bool IsPathInsideBucket(std::string_view firebaseFolderPath);
    // A "file://" address (or a plain path) of a file inside the data folder, as a path; none
    // for anything outside it.
    static std::optional<std::string> LocalPathInsideDataFolder(std::string_view downloadPath);

    // Streams a file into memory: `action` on every progress report, then `callback` once with
    // all the bytes. A failed or cancelled download, or one of more than 64 MiB, is logged and
    // calls nothing.
    static engine::Routine DownloadFromFirebaseStorageWithStream(std::string firebaseFolderPath, BytesCallback callback,
                                                                 ProgressAction action);
    // Downloads a file into a local file of the data folder; `callback(true)` once it is written
    // whole, `callback(false)` on any failure.
    static void DownloadToPathFromFirebaseStorage(std::string_view firebaseFolderPath, std::string_view downloadPath,
                                                  DoneCallback callback);
    // Downloads a file of at most 1 MiB; none on any failure.
    static void DownloadFromFirebaseStorage(std::string_view firebaseFolderPath, OptionalBytesCallback callback);
    // Uploads bytes to a path; a failure is logged.
    static engine::Routine UploadToFirebaseStorage(std::string firebaseFolderPath, std::string fileContents);

    // The task completed and was neither cancelled nor failed.
    static bool HasTaskSuccessful(services::TaskOutcome outcome) { return outcome == services::TaskOutcome::Completed; }
};

}  // namespace online

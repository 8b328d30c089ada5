/*
 * Moves whole files between the cloud file bucket and the game, as bytes in memory or as a file in
 * the data folder. Cloud paths are checked before a transfer starts, and local targets are
 * resolved and checked before anything is downloaded to them. The two routines start a task, wait
 * on a result shared with its answer and report failures only in the log. The two callback
 * downloads go through one helper and pass failure on to their caller. Nothing is kept between
 * calls.
 */
#include "QuorvexFirebaseStorage.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "services/FileStorageService.h"

namespace online {

namespace fs = std::filesystem;
using services::TaskOutcome;

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr const char* kDownloadedFileSizeEvent = "Downloaded_File_Size";
constexpr const char* kPartialSuffix = ".partial";

// The end of one storage task, shared with the service's answer so that it outlives its waiter.
struct TaskResult {
    bool finished = false;
    // A task that has not answered yet already reads as failed.
    TaskOutcome outcome = TaskOutcome::Faulted;
    // The outcome decides which of the two this is, so test it before using the text as file
    // content.
    std::string bytesOrCause;
};

// Compares whole path steps, not characters: with root /data/app, the file /data/apple/x fails at
// "apple" against "app". Both paths must already be canonical, since a ".." would be compared as
// an ordinary step.
bool IsInside(const fs::path& file, const fs::path& root) {
    auto rootStep = root.begin();
    auto fileStep = file.begin();
    for (; rootStep != root.end(); ++rootStep, ++fileStep)
        if (fileStep == file.end() || *fileStep != *rootStep) return false;
    // With every root step matched, a file path that ends here is the root itself, which cannot be
    // a file inside it.
    return fileStep != file.end();
}

// Writes all bytes beside the target and renames them into place, so that no half file is left.
bool WriteWhole(const std::string& path, const std::string& bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    // The error code is tested rather than the returned bool, which is also false when the folders
    // already exist.
    if (error) return false;
    const std::string partial = path + kPartialSuffix;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered bytes, so a write that fails only at that point still shows
        // in the stream test below. It also ends the use of the file before the rename.
        out.close();
        if (!out) {
            fs::remove(partial, error);
            return false;
        }
    }
    fs::rename(partial, path, error);
    if (!error) return true;
    fs::remove(partial, error);
    return false;
}

// Downloads a whole file and hands the outcome to `then`; a refused path or a missing storage
// answers at once with a failure.
void DownloadWhole(std::string_view path, std::function<void(TaskOutcome, std::string)> then) {
    services::FileStorageService* storage = services::FileStorageService::Get();
    // On refusal the callback runs before this function returns, so callers must be ready for an
    // answer during their own call.
    if (!storage || !QuorvexFirebaseStorage::MakeReference(path, storage->StorageBucket()))
        return then(TaskOutcome::Faulted, "no reference");
    storage->Download(path, nullptr, std::move(then));
}

}  // namespace

// Accepts only relative paths with forward slashes whose steps are all real names. Colons are
// refused too, which keeps out schemes and drive letters.
bool QuorvexFirebaseStorage::IsPathInsideBucket(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound includes the size itself so that a trailing slash is caught. For "a/b/" the start
    // goes 0, 2, 4, and at 4 the step is empty and the path is refused; for "a/b" it goes 0, 2, 4,
    // past the size of 3, and the path passes.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view step = path.substr(start, end - start);
        if (step.empty() || step == "." || step == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> QuorvexFirebaseStorage::MakeReference(std::string_view path, std::string_view bucket) {
    if (!IsPathInsideBucket(path)) return std::nullopt;
    return fmt::format("gs://{}/{}", bucket, path);
}

std::optional<std::string> QuorvexFirebaseStorage::LocalPathInsideDataFolder(std::string_view downloadPath) {
    if (downloadPath.starts_with(kFileScheme)) downloadPath.remove_prefix(kFileScheme.size());
    if (downloadPath.empty() || engine::App::DataFolder().empty()) return std::nullopt;
    std::error_code error;
    const fs::path root = fs::weakly_canonical(engine::App::DataFolder(), error);
    if (error) return std::nullopt;
    const fs::path asked(std::string{downloadPath});
    // Resolves ".." and links in the part that exists, while the file itself need not exist yet.
    // Comparing before this step would let "sub/../../x" appear to be inside the root.
    const fs::path file = fs::weakly_canonical(asked.is_absolute() ? asked : root / asked, error);
    if (error || !IsInside(file, root)) return std::nullopt;
    return file.string();
}

// The path is taken by value because the routine still reads it after its first wait, when a
// caller's view could be gone. The callback runs only on success.
engine::Routine QuorvexFirebaseStorage::DownloadFromFirebaseStorageWithStream(std::string firebaseFolderPath,
                                                                              BytesCallback callback,
                                                                              ProgressAction action) {
    services::FileStorageService* storage = services::FileStorageService::Get();
    const auto reference = MakeReference(firebaseFolderPath);
    if (!storage || !reference) {
        engine::Log::Error("QuorvexFirebaseStorage: {} cannot be downloaded: {}", firebaseFolderPath,
                           storage ? "not a path inside the bucket" : "no cloud file storage");
        co_return;
    }
    auto result = std::make_shared<TaskResult>();
    auto tooLong = std::make_shared<bool>(false);
    storage->Download(
        firebaseFolderPath,
        [action, tooLong](int64_t transferred, int64_t total) {
            // Taking the larger number ends the wait as soon as the announced total is over the
            // limit, before that many bytes have arrived. Once set, the flag stays set and
            // progress is no longer passed on.
            if (std::max(transferred, total) > kMostStreamedBytes) *tooLong = true;
            if (!*tooLong && action) action(transferred, total);
        },
        [result](TaskOutcome outcome, std::string bytesOrCause) {
            result->finished = true;
            result->outcome = outcome;
            result->bytesOrCause = std::move(bytesOrCause);
        });
    auto endedOrTooLong = [result, tooLong] { return result->finished || *tooLong; };
    co_await engine::Until(endedOrTooLong);
    // The flag comes first because the wait may have ended without an answer, leaving the outcome
    // at its initial value. The size is checked as well, for a download whose progress never
    // showed the excess.
    if (*tooLong || static_cast<int64_t>(result->bytesOrCause.size()) > kMostStreamedBytes) {
        engine::Log::Error("QuorvexFirebaseStorage: {} is longer than {} bytes and was not kept", *reference,
                           kMostStreamedBytes);
        co_return;
    }
    if (!HasTaskSuccessful(result->outcome)) {
        engine::Log::Error("QuorvexFirebaseStorage: downloading {} {}: {}", *reference,
                           result->outcome == TaskOutcome::Canceled ? "was cancelled" : "failed", result->bytesOrCause);
        co_return;
    }
    if (callback) callback(std::move(result->bytesOrCause));
    engine::Log::Info("QuorvexFirebaseStorage: Finished downloading...");
}

void QuorvexFirebaseStorage::DownloadToPathFromFirebaseStorage(std::string_view firebaseFolderPath,
                                                               std::string_view downloadPath, DoneCallback callback) {
    engine::Log::Info("QuorvexFirebaseStorage: Start downloading image {} from Firebase", firebaseFolderPath);
    const auto local = LocalPathInsideDataFolder(downloadPath);
    if (!local) {
        engine::Log::Warning("QuorvexFirebaseStorage: {} is no file of the data folder", downloadPath);
        if (callback) callback(false);
        return;
    }
    DownloadWhole(firebaseFolderPath, [path = std::string(firebaseFolderPath), file = *local,
                                       callback = std::move(callback)](TaskOutcome outcome, const std::string& bytes) {
        // The order matters: after a failed download the text is not file content, and the short
        // circuit keeps it from replacing the file on disk.
        const bool ok = HasTaskSuccessful(outcome) && WriteWhole(file, bytes);
        if (ok)
            engine::Log::Info("QuorvexFirebaseStorage: Finished downloading image {}", path);
        else
            engine::Log::Info("QuorvexFirebaseStorage: Download task has failed to complete.");
        if (callback) callback(ok);
    });
}

void QuorvexFirebaseStorage::DownloadFromFirebaseStorage(std::string_view firebaseFolderPath,
                                                         OptionalBytesCallback callback) {
    // The path is copied into the callback because the view may not last until the answer.
    DownloadWhole(firebaseFolderPath, [path = std::string(firebaseFolderPath), callback = std::move(callback)](
                                          TaskOutcome outcome, std::string bytes) {
        // The limit is applied to the finished download, and an oversized file is answered like a
        // failed one, with no bytes.
        if (!HasTaskSuccessful(outcome) || static_cast<int64_t>(bytes.size()) > kMostInMemoryBytes) {
            engine::Log::Info("QuorvexFirebaseStorage: Download task has failed to complete.");
            if (callback) callback(std::nullopt);
            return;
        }
        // Taken before the bytes are moved into the callback, after which their size can no longer
        // be relied on.
        const auto size = static_cast<float>(bytes.size());
        if (callback) callback(std::move(bytes));
        Quorvex::Analytics::AnalyticsBroadcaster::LogCustomEvent(kDownloadedFileSizeEvent, path, size);
        engine::Log::Info("QuorvexFirebaseStorage: Finished downloading image {}", path);
    });
}

engine::Routine QuorvexFirebaseStorage::UploadToFirebaseStorage(std::string firebaseFolderPath,
                                                                std::string fileContents) {
    services::FileStorageService* storage = services::FileStorageService::Get();
    // The storage is tested before its bucket is asked for, so without a storage there is no
    // reference either and the branch below covers both cases.
    const auto reference = storage ? MakeReference(firebaseFolderPath, storage->StorageBucket()) : std::nullopt;
    if (!storage || !reference) {
        engine::Log::Error("QuorvexFirebaseStorage: {} cannot be uploaded: {}", firebaseFolderPath,
                           storage ? "not a path inside the bucket" : "no cloud file storage");
        co_return;
    }
    auto result = std::make_shared<TaskResult>();
    // The contents are handed over by move and are not available here afterwards; on failure the
    // answer's text is the cause that gets logged.
    storage->Upload(firebaseFolderPath, std::move(fileContents), [result](TaskOutcome outcome, std::string cause) {
        result->finished = true;
        result->outcome = outcome;
        result->bytesOrCause = std::move(cause);
    });
    auto finished = [result] { return result->finished; };
    co_await engine::Until(finished);
    if (!HasTaskSuccessful(result->outcome)) {
        engine::Log::Error("QuorvexFirebaseStorage: uploading {} failed: {}", *reference, result->bytesOrCause);
        co_return;
    }
    engine::Log::Info("QuorvexFirebaseStorage: Finished uploading...");
    engine::Log::Info("QuorvexFirebaseStorage: Press the Download button to download text from Cloud Storage");
}

}  // namespace online

/*
 * Serves downloads and uploads from a folder on disk while answering like a remote service. Both
 * calls first turn the storage path into a checked file name. A download then keeps its open file
 * and collected bytes in a shared Stream, which each posted step hands to the next until `done` is
 * called. An upload does its disk work during the call and posts only the answer. Posted work
 * carries `life_`, which the destructor marks as ended.
 */
#include "LocalFileStorage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ScriptedOutcomes.h"
#include "engine/assets/Assets.h"
#include "services/ServiceAnswers.h"

namespace local {

namespace fs = std::filesystem;
using services::TaskOutcome;

// One download on its way: the open file and what has been read of it.
struct LocalFileStorage::Stream {
    std::ifstream in;
    int64_t total = 0;
    std::string bytes;
    Progress progress;
    Done done;
    // Lets a scripted break wait until one progress report has gone out.
    bool firstPieceSent = false;
};

namespace {

// Compares whole path components: with root "/cloud/storage", the file "/cloud/storage2/a" is
// outside although its text begins the same. The root itself counts as inside, so FileOf excludes
// it separately.
bool IsInside(const fs::path& file, const fs::path& root) {
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return rootEnd == root.end();
}

}  // namespace

LocalFileStorage::LocalFileStorage(const std::string& cloudFolder)
    : root_((fs::path(cloudFolder) / kFolderName).string()) {}

LocalFileStorage::~LocalFileStorage() {
    life_->alive = false;
}

// Resolves links and ".." in both the root and the file before comparing them. The weak form
// accepts parts that do not exist yet, which an upload of a new file needs.
std::string LocalFileStorage::FileOf(std::string_view path) const {
    if (!engine::Assets::IsAssetPath(path)) return {};
    std::error_code error;
    const fs::path root = fs::weakly_canonical(root_, error);
    if (error) return {};
    const fs::path file = fs::weakly_canonical(root / std::string(path), error);
    if (error || !IsInside(file, root) || file == root) return {};
    return file.string();
}

// Posts even a failure known at once, so `done` does not run inside the caller's own Download or
// Upload.
void LocalFileStorage::Fail(Done done, TaskOutcome outcome, std::string cause) {
    services::ServiceAnswers::Post(
        [done = std::move(done), outcome, cause = std::move(cause)] { done(outcome, cause); }, life_);
}

void LocalFileStorage::Download(std::string_view path, Progress progress, Done done) {
    const std::string file = FileOf(path);
    if (file.empty()) return Fail(std::move(done), TaskOutcome::Faulted, "not a storage path: " + std::string(path));
    auto stream = std::make_shared<Stream>();
    stream->in.open(file, std::ios::binary);
    std::error_code error;
    const auto size = fs::file_size(file, error);
    // Opening and sizing are not enough: on some platforms a folder can be opened as a stream.
    if (!stream->in || error || !fs::is_regular_file(file, error))
        return Fail(std::move(done), TaskOutcome::Faulted, "no such file: " + std::string(path));
    stream->total = static_cast<int64_t>(size);
    stream->progress = std::move(progress);
    stream->done = std::move(done);
    services::ServiceAnswers::Post([this, stream] { SendPiece(stream); }, life_);
}

// One piece a frame, as a network would bring it. A scripted break or cancellation strikes
// halfway through the file, after at most one piece, so that a small file is cut off too.
void LocalFileStorage::SendPiece(const std::shared_ptr<Stream>& stream) {
    // Read again for each piece, so a script set during a download takes effect at the next one.
    const std::string outcome = ScriptedOutcomes::Get(kServiceName);
    if (outcome == "silent") return;
    const bool interrupted = outcome == "fail" || outcome == "cancel";
    if (interrupted && stream->firstPieceSent)
        return stream->done(outcome == "fail" ? TaskOutcome::Faulted : TaskOutcome::Canceled,
                            outcome == "fail" ? "the connection broke" : "cancelled");
    // A 100 KiB file is cut at 51200 bytes when interrupted, while a 1 MiB file still sends a full
    // 65536.
    const int64_t piece = interrupted ? std::min(kPieceBytes, stream->total / 2) : kPieceBytes;
    const size_t had = stream->bytes.size();
    stream->bytes.resize(had + size_t(piece));
    stream->in.read(stream->bytes.data() + had, piece);
    // Drops the room the read did not fill. For 100 KiB the pieces are 65536 and then 36864 bytes.
    stream->bytes.resize(had + size_t(stream->in.gcount()));
    stream->firstPieceSent = true;
    const auto sent = static_cast<int64_t>(stream->bytes.size());
    if (stream->progress) stream->progress(sent, stream->total);
    if (stream->in.bad()) return stream->done(TaskOutcome::Faulted, "the file cannot be read");
    // Reaching the expected size finishes without another frame, and end of file covers an empty
    // or shortened file. An interrupted download must not finish here, or its scripted ending
    // would never come.
    if (!interrupted && (stream->in.eof() || sent >= stream->total))
        return stream->done(TaskOutcome::Completed, std::move(stream->bytes));
    services::ServiceAnswers::Post([this, stream] { SendPiece(stream); }, life_);
}

void LocalFileStorage::Upload(std::string_view path, std::string bytes, Done done) {
    const std::string file = FileOf(path);
    if (file.empty()) return Fail(std::move(done), TaskOutcome::Faulted, "not a storage path: " + std::string(path));
    // Comes before any disk work, so a scripted outcome leaves the stored file unchanged.
    const std::string outcome = ScriptedOutcomes::Get(kServiceName);
    if (outcome == "silent") return;
    if (outcome == "fail") return Fail(std::move(done), TaskOutcome::Faulted, "the connection broke");
    if (outcome == "cancel") return Fail(std::move(done), TaskOutcome::Canceled, "cancelled");
    std::error_code error;
    fs::create_directories(fs::path(file).parent_path(), error);
    // Beside the target, so the rename stays within one folder.
    const std::string partial = file + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing writes out what is buffered; the check after it therefore also catches a late
        // write error.
        out.close();
        if (!out) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) fs::rename(partial, file, error);
    // Covers the folder, the write and the rename alike. The partial file goes, and an existing
    // target keeps its old content.
    if (error) {
        fs::remove(partial, error);
        return Fail(std::move(done), TaskOutcome::Faulted, "cannot be written: " + std::string(path));
    }
    services::ServiceAnswers::Post([done = std::move(done)] { done(TaskOutcome::Completed, {}); }, life_);
}

}  // namespace local

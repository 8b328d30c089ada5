#pragma once
// Cloud file storage on this machine: the files below "storage" in the cloud folder.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "services/FileStorageService.h"

namespace local {

// Streams each download a piece a frame, from the next frame on: a progress report per piece,
// then all the bytes. Uploads are written whole under a temporary name and renamed into place.
// A path must stay inside the storage folder, also through links.
//
// Scripted outcomes (service "storage"): "fail" breaks a download halfway, after at most one
// piece, and fails an upload; "cancel" cancels them there; "silent" never answers.
class LocalFileStorage final : public services::FileStorageService {
public:
    static constexpr const char* kFolderName = "storage";
    static constexpr const char* kServiceName = "storage";
    // The bucket name of the app options.
    static constexpr const char* kBucketName = "grillmont-content";
    static constexpr std::array<std::string_view, 3> kOutcomes = {"fail", "cancel", "silent"};
    static constexpr int64_t kPieceBytes = int64_t(64) << 10;

    explicit LocalFileStorage(const std::string& cloudFolder);
    ~LocalFileStorage() override;

    void Download(std::string_view path, Progress progress, Done done) override;
    void Upload(std::string_view path, std::string bytes, Done done) override;
    // The folder stands for one bucket, whatever it is called.
    std::string StorageBucket() const override { return kBucketName; }

private:
    struct Stream;

    // The file of a storage path, or the empty text when the path could leave the folder.
    std::string FileOf(std::string_view path) const;
    void Fail(Done done, services::TaskOutcome outcome, std::string cause);
    void SendPiece(const std::shared_ptr<Stream>& stream);

    std::string root_;
    std::shared_ptr<engine::Life> life_ = std::make_shared<engine::Life>();
};

}  // namespace local

#pragma once
// Cloud file storage on this machine: the files below "storage" in the cloud folder.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "services/FileStorageService.h"

namespace local {

// Answers each download on the next frame: a progress report per piece, then the bytes.
class LocalFileStorage final : public services::FileStorageService {
public:
    static constexpr const char* kFolderName = "storage";
    static constexpr int64_t kPieceBytes = 1 << 20;

    explicit LocalFileStorage(const std::string& cloudFolder);
    ~LocalFileStorage() override;

    void Download(std::string_view path, Progress progress, Done done) override;

private:
    std::string root_;
    std::shared_ptr<engine::Life> life_ = std::make_shared<engine::Life>();
};

}  // namespace local

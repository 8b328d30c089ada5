#include "LocalFileStorage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/Assets.h"
#include "services/ServiceAnswers.h"

namespace local {

using services::TaskOutcome;

LocalFileStorage::LocalFileStorage(const std::string& cloudFolder)
    : root_((std::filesystem::path(cloudFolder) / kFolderName).string()) {}

LocalFileStorage::~LocalFileStorage() {
    life_->alive = false;
}

void LocalFileStorage::Download(std::string_view path, Progress progress, Done done) {
    if (!engine::Assets::IsAssetPath(path)) {
        services::ServiceAnswers::Post(
            [done, cause = "not a storage path: " + std::string(path)] { done(TaskOutcome::Faulted, cause); }, life_);
        return;
    }
    const std::filesystem::path file = std::filesystem::path(root_) / std::string(path);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        services::ServiceAnswers::Post(
            [done, cause = "no such file: " + std::string(path)] { done(TaskOutcome::Faulted, cause); }, life_);
        return;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    services::ServiceAnswers::Post(
        [progress, done, bytes = std::move(bytes)]() mutable {
            const auto total = static_cast<int64_t>(bytes.size());
            for (int64_t sent = std::min(kPieceBytes, total);; sent = std::min(sent + kPieceBytes, total)) {
                if (progress) progress(sent, total);
                if (sent >= total) break;
            }
            done(TaskOutcome::Completed, std::move(bytes));
        },
        life_);
}

}  // namespace local

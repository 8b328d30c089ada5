/*
 * Serves web requests from files on disk. Download is a thin wrapper over Request, which tries the
 * scripted outcomes and the network state first, then lets FileOf turn the address into a path,
 * and posts the result with life_.
 */
#include "LocalWeb.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ScriptedOutcomes.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "services/ServiceAnswers.h"

namespace local {

namespace fs = std::filesystem;
using services::TaskOutcome;

namespace {

// Compares whole path components, so "web/a.example.org" is not inside "web/a.example". The root
// itself does not count as inside, since something must follow it.
bool IsInside(const fs::path& file, const fs::path& root) {
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return rootEnd == root.end() && fileAt != file.end();
}

}  // namespace

LocalWeb::LocalWeb(const std::string& cloudFolder) : root_((fs::path(cloudFolder) / kFolderName).string()) {}

LocalWeb::~LocalWeb() {
    life_->alive = false;
}

std::string LocalWeb::FileOf(std::string_view url) const {
    if (!IsWebAddress(url)) return {};
    std::string_view rest = url.substr(url.find("://") + 3);
    rest = rest.substr(0, rest.find_first_of("?#"));
    const std::string_view host = rest.substr(0, rest.find('/'));
    if (host == "." || host == ".." || host.find('\\') != std::string_view::npos) return {};
    std::error_code error;
    const fs::path root = fs::weakly_canonical(root_, error);
    if (error) return {};
    // Resolves links and ".." before the check, even if the file does not exist. The result must
    // lie in the host's own folder, so "a.example/../b.example/x" is refused although it stays
    // within the web folder.
    const fs::path file = fs::weakly_canonical(root / fs::path(std::string(rest)), error);
    if (error || !IsInside(file, root / std::string(host))) return {};
    return file.string();
}

void LocalWeb::Download(std::string_view url, Done done) {
    Request(url, [done = std::move(done)](Answer answer) { done(answer.outcome, std::move(answer.bytesOrCause)); });
}

void LocalWeb::Request(std::string_view url, Answered answered) {
    const std::string outcome = ScriptedOutcomes::Get(kServiceName);
    if (outcome == "silent") return;
    const auto post = [this, &answered](TaskOutcome result, std::string bytes, Headers headers = {}) {
        Answer answer{true, result, std::move(bytes), std::move(headers)};
        // The callback is copied into the posted function, which may outlive this call and the
        // reference held by post.
        services::ServiceAnswers::Post([answered, answer = std::move(answer)] { answered(answer); }, life_);
    };
    if (outcome == "fail" || !engine::App::InternetReachable()) return post(TaskOutcome::Faulted, "no network");
    const std::string file = FileOf(url);
    std::error_code error;
    if (file.empty() || !fs::is_regular_file(file, error))
        return post(TaskOutcome::Faulted, "404 Not Found: " + std::string(url));
    std::ifstream in(file, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (!in && !in.eof()) return post(TaskOutcome::Faulted, "the download broke off");
    post(TaskOutcome::Completed, std::move(bytes), {{"Date", engine::Clock::UtcNow().Format(kDatePattern)}});
}

}  // namespace local

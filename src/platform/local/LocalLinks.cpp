/*
 * Makes long and short links, resolves links that open the game and hands them to a listener. A
 * short link's code is computed from its target and stored in a JSON file, which is read afresh
 * for each lookup. Opened links are resolved at once and held until a listener is set, then
 * delivered together in a posted answer. The share sheet only logs and remembers its message.
 */
#include "LocalLinks.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "ScriptedOutcomes.h"
#include "engine/core/Log.h"
#include "services/ServiceAnswers.h"

namespace local {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using services::TaskOutcome;

namespace {

constexpr std::string_view kCodeLetters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Changing these numbers or the letters gives a target a different code next time. Codes already
// stored still resolve, because lookups go through the file.
constexpr uint64_t kFnvOffset = 1469598038103934665ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

// The same target always gets the same code, so making a player's link again changes nothing;
// `salt` moves on past a code that another target holds.
std::string CodeOf(std::string_view target, size_t length, int salt) {
    std::string code;
    uint64_t hash = kFnvOffset;
    // A 64-bit hash yields at most 11 letters of 62, so a 17-letter code needs a second round. The
    // round number goes into the text, and the hash carries on from the previous round.
    for (size_t round = 0; code.size() < length; ++round) {
        for (const char c : fmt::format("{}#{}#{}", target, salt, round))
            hash = (hash ^ static_cast<uint8_t>(c)) * kFnvPrime;
        // Takes the digits from the low end: 125 would give "1" (125 % 62) and then "2" (125 /
        // 62).
        for (uint64_t left = hash; left && code.size() < length; left /= kCodeLetters.size())
            code += kCodeLetters[left % kCodeLetters.size()];
    }
    return code;
}

}  // namespace

LocalDynamicLinks::LocalDynamicLinks(const std::string& cloudFolder)
    : file_((fs::path(cloudFolder) / kFileName).string()) {}

LocalDynamicLinks::~LocalDynamicLinks() {
    life_->alive = false;
}

// Encoding keeps an "&" or "?" inside the target from being read as part of the outer link, so
// Resolve gets the whole target back.
std::string LocalDynamicLinks::LongLink(const services::LinkDescription& description) const {
    std::string link =
        fmt::format("{}/?link={}", description.domainUriPrefix, services::EncodeQueryValue(description.link));
    for (const auto& [name, value] : description.parameters)
        link += fmt::format("&{}={}", services::EncodeQueryValue(name), services::EncodeQueryValue(value));
    return link;
}

std::optional<std::string> LocalDynamicLinks::TargetOfCode(std::string_view code) const {
    std::ifstream in(file_);
    if (!in) return std::nullopt;
    // Without exceptions, broken JSON gives a discarded value, which the next check treats as no
    // entry.
    const Json links = Json::parse(in, nullptr, false);
    if (!links.is_object()) return std::nullopt;
    const auto found = links.find(std::string(code));
    if (found == links.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// Rewrites the whole map with one entry added, under a temporary name that is then renamed.
// Content that is not a JSON object is replaced by a map with just this entry.
bool LocalDynamicLinks::SaveCode(const std::string& code, const std::string& target) const {
    Json links = Json::object();
    if (std::ifstream in(file_); in) {
        links = Json::parse(in, nullptr, false);
        if (!links.is_object()) links = Json::object();
    }
    links[code] = target;
    const std::string temporary = file_ + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        if (!(out << links.dump(2))) return false;
    }
    std::error_code error;
    fs::rename(temporary, file_, error);
    return !error;
}

void LocalDynamicLinks::CreateShortLink(const services::LinkDescription& description, bool unguessable,
                                        ShortLinkDone done) {
    services::ServiceAnswers::Post(
        [this, description, unguessable, done]() {
            const std::string outcome = ScriptedOutcomes::Get(kServiceName);
            if (outcome == "fail") return done(TaskOutcome::Faulted, "the link service cannot be reached", {});
            if (outcome == "cancel") return done(TaskOutcome::Canceled, "the link was cancelled", {});
            const size_t length = unguessable ? kUnguessableCodeLength : kShortCodeLength;
            // Tries salts until a code is free or already leads to this target. If salt 0 gives a
            // code held by another address, salt 1 is tried; a code already held for the same
            // address is returned without writing.
            for (int salt = 0;; ++salt) {
                const std::string code = CodeOf(description.link, length, salt);
                const auto held = TargetOfCode(code);
                if (held && *held != description.link) continue;
                if (!held && !SaveCode(code, description.link))
                    return done(TaskOutcome::Faulted, "the link could not be stored", {});
                return done(TaskOutcome::Completed, fmt::format("{}/{}", description.domainUriPrefix, code), {});
            }
        },
        life_);
}

// An explicit "link" parameter wins over a stored code. An unknown code falls through, and the
// address is returned as it came.
std::string LocalDynamicLinks::Resolve(std::string_view url) const {
    if (auto target = services::QueryParameter(url, "link"); target && !target->empty()) return *target;
    const std::string_view path = url.substr(0, url.find_first_of("?#"));
    const size_t slash = path.rfind('/');
    const size_t scheme = path.find("://");
    if (slash != std::string_view::npos && scheme != std::string_view::npos && slash > scheme + 2)
        if (auto target = TargetOfCode(path.substr(slash + 1))) return *target;
    return std::string(url);
}

void LocalDynamicLinks::SetListener(Received listener) {
    listener_ = std::move(listener);
    Deliver();
}

void LocalDynamicLinks::Open(std::string_view url) {
    held_.push_back(Resolve(url));
    Deliver();
}

// Called after each change to the listener or the held links, so either may come first.
void LocalDynamicLinks::Deliver() {
    if (!listener_ || held_.empty()) return;
    services::ServiceAnswers::Post(
        [this, links = std::move(held_)]() {
            for (const auto& link : links)
                if (listener_) listener_(link);
        },
        life_);
    // A moved-from vector has an unspecified content, so it is emptied before new links are added.
    held_.clear();
}

void LocalShareSheet::Share(std::string_view title, std::string_view subject, std::string_view text) {
    engine::Log::Info("Share sheet: \"{}\" / \"{}\": {}", title, subject, text);
    // Copies the views, since the message outlives the call; the previous one is replaced.
    last_ = Message{std::string(title), std::string(subject), std::string(text)};
}

}  // namespace local

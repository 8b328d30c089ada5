/*
 * Provides configuration values from a text file in three layers: defaults, fetched values and
 * active values. Fetch reads the file in a posted answer and parks the result; Activate then puts
 * it to use. Lookups see only active values and defaults, so a fetch alone changes nothing for
 * readers. `last_` records how the latest fetch went.
 */
#include "LocalRemoteConfig.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScriptedOutcomes.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "services/ServiceAnswers.h"

namespace local {

using services::FetchFailureReason;
using services::FetchStatus;
using services::TaskOutcome;

namespace {

// How long a throttled fetch keeps the service from answering again, as the real one says.
constexpr double kThrottleHours = 1.0;

// Includes "\r" because std::getline leaves it on lines that end in "\r\n".
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(const std::string& cloudFolder)
    : file_((std::filesystem::path(cloudFolder) / kFileName).string()) {}

LocalRemoteConfig::~LocalRemoteConfig() {
    life_->alive = false;
}

// Replaces the whole set, so keys missing from the new one are gone. Fetched and active values
// stay.
void LocalRemoteConfig::SetDefaults(const Defaults& defaults) {
    defaults_.clear();
    for (const auto& [key, value] : defaults) defaults_[key] = value;
}

void LocalRemoteConfig::Fetch(std::function<void(TaskOutcome)> done) {
    last_.status = FetchStatus::Pending;
    services::ServiceAnswers::Post([this, done = std::move(done)] { Answer(done); }, life_);
}

// Updates `last_` before calling `done` on success and failure, so the callback can read the
// result. A silent outcome leaves the status pending.
void LocalRemoteConfig::Answer(const std::function<void(TaskOutcome)>& done) {
    const std::string outcome = ScriptedOutcomes::Get(kServiceName);
    if (outcome == "silent") return;
    if (outcome == "cancel") return done(TaskOutcome::Canceled);
    if (outcome == "throttle") {
        Fail(FetchFailureReason::Throttled);
        return done(TaskOutcome::Faulted);
    }
    if (outcome == "fail" || !engine::App::InternetReachable()) {
        Fail(FetchFailureReason::Error);
        return done(TaskOutcome::Faulted);
    }
    std::error_code error;
    std::string text;
    // A missing file counts as a successful fetch without values. Activating it empties the active
    // layer, and lookups fall back to the defaults.
    if (std::filesystem::exists(file_, error)) {
        std::ifstream in(file_, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // Tests `in`, not `bytes`: copying an empty file sets the failure flag on `bytes`, yet an
        // empty file is valid.
        if (!in) {
            engine::Log::Warning("LocalRemoteConfig: {} cannot be read", file_);
            Fail(FetchFailureReason::Error);
            return done(TaskOutcome::Faulted);
        }
        text = bytes.str();
    }
    // Replaces an earlier fetch that was not activated.
    fetched_ = ParseValues(text);
    last_ = {FetchStatus::Success, FetchFailureReason::None, {}, engine::Clock::UtcNow()};
    done(TaskOutcome::Completed);
}

// Keeps the other fields of the last fetch. Only throttling sets the end of the wait: at 12:00 it
// becomes 13:00.
void LocalRemoteConfig::Fail(FetchFailureReason reason) {
    last_.status = FetchStatus::Failure;
    last_.reason = reason;
    if (reason == FetchFailureReason::Throttled)
        last_.throttledUntil = engine::Clock::UtcNow().AddHours(kThrottleHours);
}

// Returns true once per fetched set. The active values are replaced rather than merged, so a key
// no longer in the file returns to its default.
bool LocalRemoteConfig::Activate() {
    if (!fetched_) return false;
    active_ = std::move(*fetched_);
    fetched_.reset();
    return true;
}

std::vector<std::string> LocalRemoteConfig::KeysByPrefix(std::string_view prefix) const {
    // Used as a sorted set: a key in both layers is listed once, and the result is in key order.
    std::map<std::string, bool, std::less<>> keys;
    for (const auto* values : {&active_, &defaults_})
        for (const auto& entry : *values)
            if (std::string_view(entry.first).starts_with(prefix)) keys[entry.first] = true;
    std::vector<std::string> found;
    found.reserve(keys.size());
    for (const auto& entry : keys) found.push_back(entry.first);
    return found;
}

// An active entry hides the default even when its text is empty. An unknown key also gives empty
// text.
std::string LocalRemoteConfig::Value(std::string_view key) const {
    if (auto found = active_.find(key); found != active_.end()) return found->second;
    if (auto found = defaults_.find(key); found != defaults_.end()) return found->second;
    return {};
}

std::map<std::string, std::string, std::less<>> LocalRemoteConfig::ParseValues(const std::string& text) {
    std::map<std::string, std::string, std::less<>> values;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string_view content = Trim(line);
        if (content.empty() || content.front() == '#') continue;
        // Splits at the first "=", so "url = a=b" gives the key "url" and the value "a=b".
        const auto equals = content.find('=');
        const std::string_view key =
            equals == std::string_view::npos ? std::string_view() : Trim(content.substr(0, equals));
        if (key.empty()) {
            engine::Log::Warning("LocalRemoteConfig: line {} is no \"key = value\", skipped", number);
            continue;
        }
        // A repeated key keeps its last value, and "key =" stores empty text.
        values[std::string(key)] = std::string(Trim(content.substr(equals + 1)));
    }
    return values;
}

}  // namespace local

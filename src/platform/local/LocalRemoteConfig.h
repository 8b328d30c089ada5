#pragma once
// Remote configuration on this machine: values come from a plain text file in the cloud folder
// that a designer edits, one "key = value" a line.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "services/RemoteConfigService.h"

namespace local {

// Reads "remote-config.txt" of the cloud folder at each fetch. Scripted outcomes: "fail" (as
// when offline), "throttle", "cancel" and "silent" (never answers).
class LocalRemoteConfig final : public services::RemoteConfigService {
public:
    static constexpr const char* kFileName = "remote-config.txt";
    static constexpr const char* kServiceName = "remote-config";
    static constexpr std::array<std::string_view, 4> kOutcomes = {"fail", "throttle", "cancel", "silent"};

    explicit LocalRemoteConfig(const std::string& cloudFolder);
    ~LocalRemoteConfig() override;

    void SetDefaults(const Defaults& defaults) override;
    void Fetch(std::function<void(services::TaskOutcome)> done) override;
    bool Activate() override;
    services::FetchInfo LastFetch() const override { return last_; }
    std::vector<std::string> KeysByPrefix(std::string_view prefix) const override;
    std::string Value(std::string_view key) const override;

    // The values of a file's text; lines that are neither values, comments nor blank are logged and skipped.
    static std::map<std::string, std::string, std::less<>> ParseValues(const std::string& text);

private:
    void Answer(const std::function<void(services::TaskOutcome)>& done);
    void Fail(services::FetchFailureReason reason);

    std::string file_;
    std::map<std::string, std::string, std::less<>> defaults_;
    std::map<std::string, std::string, std::less<>> active_;
    std::optional<std::map<std::string, std::string, std::less<>>> fetched_;
    services::FetchInfo last_;
    std::shared_ptr<engine::Life> life_ = std::make_shared<engine::Life>();
};

}  // namespace local

#pragma once
// The analytics services on this machine: every call a service accepts becomes one JSON line in
// that service's file of the data folder, where developers and tests read what the game reported.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/AnalyticsService.h"

namespace local {

// "analytics/NAME.jsonl" in the data folder, one JSON object a line: {"time", "call", ...}.
// When the file passes its size limit it becomes "NAME.old.jsonl" and a new one starts, so the
// folder never holds more than two files of a service. A line that cannot be written, or any
// line while the service is scripted to "fail", throws, as an unreachable service would.
class AnalyticsFile {
public:
    static constexpr uintmax_t kDefaultLimit = 1 << 20;
    static constexpr std::array<std::string_view, 1> kOutcomes = {"fail"};

    AnalyticsFile(std::string name, std::string serviceName, const std::string& dataFolder,
                  uintmax_t sizeLimit = kDefaultLimit);

    // Writes one line: the call's name and its arguments, given as a JSON object's text.
    void Write(std::string_view call, const std::string& argumentsJson);
    // Throws when the service is scripted to fail.
    void Reach() const;

    const std::string& File() const { return file_; }
    const std::string& ServiceName() const { return serviceName_; }

private:
    std::string name_;
    std::string serviceName_;
    std::string file_;
    uintmax_t sizeLimit_;
};

// Each service keeps what its SDK would: an agent refuses events until it has been started.
class LocalFacebookAppEvents final : public services::FacebookAppEvents {
public:
    static constexpr const char* kServiceName = "facebook";
    explicit LocalFacebookAppEvents(const std::string& dataFolder, uintmax_t sizeLimit = AnalyticsFile::kDefaultLimit);

    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const services::AnalyticsParams& params) override;
    void LogPurchase(float amount, std::string_view currency, const services::AnalyticsParams& params) override;

private:
    AnalyticsFile file_;
};

// Events while collection is off are dropped, as the SDK does; the crash log is kept regardless.
class LocalFirebaseAnalytics final : public services::FirebaseAnalytics {
public:
    static constexpr const char* kServiceName = "firebase";
    explicit LocalFirebaseAnalytics(const std::string& dataFolder, uintmax_t sizeLimit = AnalyticsFile::kDefaultLimit);

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(std::string_view name, const services::AnalyticsParams& params) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetCrashlyticsCollectionEnabled(bool enabled) override;
    void CrashlyticsLog(std::string_view message) override;

private:
    AnalyticsFile file_;
    bool collecting_ = false;
};

class LocalGameAnalytics final : public services::GameAnalyticsAgent {
public:
    static constexpr const char* kServiceName = "game-analytics";
    explicit LocalGameAnalytics(const std::string& dataFolder, uintmax_t sizeLimit = AnalyticsFile::kDefaultLimit);

    void Initialize() override;
    void AddDesignEvent(std::string_view eventId, float value) override;
    void AddResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                          std::string_view itemId) override;
    void AddErrorEvent(ErrorSeverity severity, std::string_view message) override;

private:
    void NeedInitialized() const;

    AnalyticsFile file_;
    bool initialized_ = false;
};

// The developer key is checked and never written down.
class LocalAppsFlyer final : public services::AppsFlyerAgent {
public:
    static constexpr const char* kServiceName = "appsflyer";
    explicit LocalAppsFlyer(const std::string& dataFolder, uintmax_t sizeLimit = AnalyticsFile::kDefaultLimit);

    void InitSDK(std::string_view devKey, std::string_view appId) override;
    void StartSDK() override;
    void SendEvent(std::string_view name, const services::TextValues& values) override;

private:
    AnalyticsFile file_;
    bool initialized_ = false;
    bool started_ = false;
};

// The API key is checked and never written down.
class LocalFlurry final : public services::FlurryAgent {
public:
    static constexpr const char* kServiceName = "flurry";
    explicit LocalFlurry(const std::string& dataFolder, uintmax_t sizeLimit = AnalyticsFile::kDefaultLimit);

    void Build(std::string_view apiKey, const Options& options) override;
    void LogEvent(std::string_view name, const services::TextValues& params) override;
    void LogPayment(const Payment& payment, const services::TextValues& params) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    void NeedBuilt() const;

    AnalyticsFile file_;
    bool built_ = false;
};

}  // namespace local

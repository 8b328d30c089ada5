/*
 * Turns each accepted analytics call into one JSON line of its service's file. An agent checks its
 * own state and arguments, builds an ordered JSON object and hands its text to
 * AnalyticsFile::Write, which puts the time and the call's name in front and appends the line. A
 * scripted "fail" is tested ahead of the agents' own refusals, so it throws std::runtime_error
 * even where the order of calls or a key is wrong too. The agents' flags change only after the
 * line is written, so a call that throws leaves the agent's state as it was.
 */
#include "LocalAnalytics.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "ScriptedOutcomes.h"
#include "engine/core/Clock.h"

namespace local {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// The refusal texts in LocalFlurry::Build and LocalAppsFlyer::InitSDK spell these lengths out, so
// a number changed here has to be changed there too.
constexpr size_t kFlurryKeyLength = 20;
constexpr size_t kAppsFlyerKeyLength = 22;

// The value is read as text or else as a double; std::get throws std::bad_variant_access if it
// holds neither.
Json ToJson(const services::AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::get<double>(value);
}

Json ToJson(const services::AnalyticsParams& params) {
    // Starts as an object because a default Json is null, and empty params would then be written
    // as null instead of {}.
    Json values = Json::object();
    for (const auto& [key, value] : params) values[key] = ToJson(value);
    return values;
}

Json ToJson(const services::TextValues& params) {
    Json values = Json::object();
    for (const auto& [key, value] : params) values[key] = value;
    return values;
}

// An indent of -1 keeps the text on one line, and line breaks inside strings are escaped, so a
// record cannot spill over. The replace handler puts U+FFFD in place of invalid UTF-8, where the
// default handler would throw. Other non-ASCII text is written as it is.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Checks the form of a key only: the exact length, then digits and letters. With upperCaseOnly a
// single "a" refuses the key; without it both cases pass.
bool IsKey(std::string_view key, size_t length, bool upperCaseOnly) {
    return key.size() == length && std::ranges::all_of(key, [upperCaseOnly](char c) {
               // The cast is needed because std::isdigit and its kin are undefined for a negative
               // char, which bytes above 127 can be.
               const auto byte = static_cast<unsigned char>(c);
               return std::isdigit(byte) || (upperCaseOnly ? std::isupper(byte) : std::isalpha(byte));
           });
}

std::string_view NameOf(services::GameAnalyticsAgent::ErrorSeverity severity) {
    using Severity = services::GameAnalyticsAgent::ErrorSeverity;
    switch (severity) {
        case Severity::Debug: return "Debug";
        case Severity::Info: return "Info";
        case Severity::Warning: return "Warning";
        case Severity::Error: return "Error";
        case Severity::Critical: return "Critical";
        case Severity::Undefined: break;
    }
    // Reached by Undefined and by a number outside the enumeration, so the caller gets a name in
    // either case.
    return "Undefined";
}

}  // namespace

// The path is built from the member name_, since the parameter has been moved from by then. This
// relies on name_ being declared before file_, as members are initialised in order of declaration.
AnalyticsFile::AnalyticsFile(std::string name, std::string serviceName, const std::string& dataFolder,
                             uintmax_t sizeLimit)
    : name_(std::move(name)),
      serviceName_(std::move(serviceName)),
      file_((fs::path(dataFolder) / "analytics" / (name_ + ".jsonl")).string()),
      sizeLimit_(sizeLimit) {}

void AnalyticsFile::Reach() const {
    if (ScriptedOutcomes::Get(serviceName_) == "fail") throw std::runtime_error(name_ + " cannot be reached");
}

// Joins two objects by their text. {"time":"T","call":"InitSDK"} and {"appId":"a"} become
// {"time":"T","call":"InitSDK","appId":"a"}. The arguments must therefore be a compact object;
// "{}", two characters long, means none and leaves the first object whole.
void AnalyticsFile::Write(std::string_view call, const std::string& argumentsJson) {
    Reach();
    std::string line = Dump(Json{{"time", engine::Clock::UtcNow().ToIso()}, {"call", call}});
    // The arguments follow the call's name in the same object.
    if (argumentsJson.size() > 2) {
        // The closing brace of the first object becomes the comma, and the append starts at index
        // 1 to skip the opening brace of the second.
        line.back() = ',';
        line.append(argumentsJson, 1);
    }

    // Failures to make the folder or to rename the file are not reported here. If the file then
    // cannot be opened, the stream test at the end throws.
    std::error_code error;
    fs::create_directories(fs::path(file_).parent_path(), error);
    // The 1 counts the newline. With a limit of 100 and 90 bytes in the file, a line of 9 still
    // fits and a line of 10 starts a new file. The size is tested only when a file exists, so a
    // line longer than the limit is still written whole to a new one.
    if (fs::exists(file_, error) && fs::file_size(file_, error) + line.size() + 1 > sizeLimit_) {
        fs::path old = file_;
        // Only the last extension is replaced, so "Flurry.jsonl" becomes "Flurry.old.jsonl". The
        // rename replaces an older file of that name.
        old.replace_extension(".old.jsonl");
        fs::rename(file_, old, error);
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    if (!out) throw std::runtime_error(file_ + " cannot be written");
}

// Facebook

LocalFacebookAppEvents::LocalFacebookAppEvents(const std::string& dataFolder, uintmax_t sizeLimit)
    : file_("Facebook", kServiceName, dataFolder, sizeLimit) {}

void LocalFacebookAppEvents::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                         const services::AnalyticsParams& params) {
    Json arguments{{"name", name}};
    // An absent value leaves the key out, which keeps it apart from a reported 0. The float is
    // widened to double, so 0.1f is written as about 0.100000001.
    if (valueToSum) arguments["valueToSum"] = *valueToSum;
    arguments["params"] = ToJson(params);
    file_.Write("LogAppEvent", Dump(arguments));
}

// The caller's params stay nested under their own key, so a param named "call" or "time" cannot
// clash with the line's own keys.
void LocalFacebookAppEvents::LogPurchase(float amount, std::string_view currency,
                                         const services::AnalyticsParams& params) {
    file_.Write("LogPurchase", Dump(Json{{"amount", amount}, {"currency", currency}, {"params", ToJson(params)}}));
}

// Firebase

LocalFirebaseAnalytics::LocalFirebaseAnalytics(const std::string& dataFolder, uintmax_t sizeLimit)
    : file_("Firebase", kServiceName, dataFolder, sizeLimit) {}

void LocalFirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    file_.Write("SetAnalyticsCollectionEnabled", Dump(Json{{"enabled", enabled}}));
    // Set after the write, so if the line fails collection stays as it was. The switch itself is
    // recorded whether collection is on or off.
    collecting_ = enabled;
}

void LocalFirebaseAnalytics::LogEvent(std::string_view name, const services::AnalyticsParams& params) {
    // Tested before the collection flag, so a scripted failure throws even for an event that would
    // be dropped.
    file_.Reach();
    if (!collecting_) return;
    file_.Write("LogEvent", Dump(Json{{"name", name}, {"params", ToJson(params)}}));
}

void LocalFirebaseAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    file_.Reach();
    if (!collecting_) return;
    file_.Write("SetUserProperty", Dump(Json{{"name", name}, {"value", value}}));
}

// The setting is only recorded: no flag is kept, and CrashlyticsLog writes its line whatever was
// set here.
void LocalFirebaseAnalytics::SetCrashlyticsCollectionEnabled(bool enabled) {
    file_.Write("SetCrashlyticsCollectionEnabled", Dump(Json{{"enabled", enabled}}));
}

void LocalFirebaseAnalytics::CrashlyticsLog(std::string_view message) {
    file_.Write("CrashlyticsLog", Dump(Json{{"message", message}}));
}

// GameAnalytics

LocalGameAnalytics::LocalGameAnalytics(const std::string& dataFolder, uintmax_t sizeLimit)
    : file_("GameAnalytics", kServiceName, dataFolder, sizeLimit) {}

// Called first by each event method. An event sent too early throws std::logic_error, which
// callers can tell from the std::runtime_error of an unreachable service.
void LocalGameAnalytics::NeedInitialized() const {
    file_.Reach();
    if (!initialized_) throw std::logic_error("GameAnalytics has not been initialised");
}

// "{}" stands for no arguments. A repeated call is accepted and writes another line.
void LocalGameAnalytics::Initialize() {
    file_.Write("Initialize", "{}");
    initialized_ = true;
}

void LocalGameAnalytics::AddDesignEvent(std::string_view eventId, float value) {
    NeedInitialized();
    file_.Write("AddDesignEvent", Dump(Json{{"eventId", eventId}, {"value", value}}));
}

void LocalGameAnalytics::AddResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                          std::string_view itemType, std::string_view itemId) {
    NeedInitialized();
    file_.Write("AddResourceEvent", Dump(Json{{"flow", flow == ResourceFlow::Source ? "Source" : "Sink"},
                                              {"currency", currency},
                                              {"amount", amount},
                                              {"itemType", itemType},
                                              {"itemId", itemId}}));
}

void LocalGameAnalytics::AddErrorEvent(ErrorSeverity severity, std::string_view message) {
    NeedInitialized();
    file_.Write("AddErrorEvent", Dump(Json{{"severity", NameOf(severity)}, {"message", message}}));
}

// AppsFlyer

LocalAppsFlyer::LocalAppsFlyer(const std::string& dataFolder, uintmax_t sizeLimit)
    : file_("AppsFlyer", kServiceName, dataFolder, sizeLimit) {}

// The key is checked before the store id, so with both wrong the caller hears of the key. Only
// appId goes into the line.
void LocalAppsFlyer::InitSDK(std::string_view devKey, std::string_view appId) {
    file_.Reach();
    if (!IsKey(devKey, kAppsFlyerKeyLength, false))
        throw std::invalid_argument("the developer key is not 22 letters and digits");
    if (appId.empty()) throw std::invalid_argument("the app's store id is missing");
    file_.Write("InitSDK", Dump(Json{{"appId", appId}}));
    initialized_ = true;
}

// Second step of InitSDK, StartSDK, SendEvent. SendEvent tests only started_, which is enough
// because it cannot be set without initialized_.
void LocalAppsFlyer::StartSDK() {
    file_.Reach();
    if (!initialized_) throw std::logic_error("AppsFlyer has not been initialised");
    file_.Write("StartSDK", "{}");
    started_ = true;
}

void LocalAppsFlyer::SendEvent(std::string_view name, const services::TextValues& values) {
    file_.Reach();
    if (!started_) throw std::logic_error("AppsFlyer has not been started");
    file_.Write("SendEvent", Dump(Json{{"name", name}, {"values", ToJson(values)}}));
}

// Flurry

LocalFlurry::LocalFlurry(const std::string& dataFolder, uintmax_t sizeLimit)
    : file_("Flurry", kServiceName, dataFolder, sizeLimit) {}

void LocalFlurry::NeedBuilt() const {
    file_.Reach();
    if (!built_) throw std::logic_error("Flurry has not been built");
}

// Opens the agent for the three calls that go through NeedBuilt. A refused key throws before
// anything is written and leaves built_ unchanged.
void LocalFlurry::Build(std::string_view apiKey, const Options& options) {
    file_.Reach();
    if (!IsKey(apiKey, kFlurryKeyLength, true))
        throw std::invalid_argument("the API key is not 20 capital letters and digits");
    file_.Write("Build", Dump(Json{{"crashReporting", options.crashReporting},
                                   {"logging", options.logging},
                                   {"logLevel", options.logLevel}}));
    built_ = true;
}

void LocalFlurry::LogEvent(std::string_view name, const services::TextValues& params) {
    NeedBuilt();
    file_.Write("LogEvent", Dump(Json{{"name", name}, {"params", ToJson(params)}}));
}

// The payment's fields are written at the top level of the line, beside the nested params, in the
// order given here.
void LocalFlurry::LogPayment(const Payment& payment, const services::TextValues& params) {
    NeedBuilt();
    file_.Write("LogPayment", Dump(Json{{"productName", payment.productName},
                                        {"productId", payment.productId},
                                        {"quantity", payment.quantity},
                                        {"price", payment.price},
                                        {"currency", payment.currency},
                                        {"transactionId", payment.transactionId},
                                        {"params", ToJson(params)}}));
}

void LocalFlurry::SetUserProperty(std::string_view name, std::string_view value) {
    NeedBuilt();
    file_.Write("SetUserProperty", Dump(Json{{"name", name}, {"value", value}}));
}

}  // namespace local

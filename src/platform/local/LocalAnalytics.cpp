#include "LocalAnalytics.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace local {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

json ToJson(const services::AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::get<double>(value);
}

json Entry(std::string_view kind) {
    json entry;
    entry["time"] = engine::Clock::UtcNow().ToIso();
    entry["kind"] = kind;
    return entry;
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::string name, const std::string& dataFolder, uintmax_t sizeLimit)
    : name_(std::move(name)),
      file_((fs::path(dataFolder) / "analytics" / (name_ + ".jsonl")).string()),
      sizeLimit_(sizeLimit) {}

void LocalAnalytics::LogEvent(std::string_view name, const services::AnalyticsParams& params) {
    json entry = Entry("event");
    entry["name"] = name;
    json values = json::object();
    for (const auto& [key, value] : params) values[key] = ToJson(value);
    entry["params"] = std::move(values);
    Append(entry.dump(-1, ' ', false, json::error_handler_t::replace));
}

void LocalAnalytics::SetUserProperty(std::string_view name, const services::AnalyticsValue& value) {
    json entry = Entry("property");
    entry["name"] = name;
    entry["value"] = ToJson(value);
    Append(entry.dump(-1, ' ', false, json::error_handler_t::replace));
}

void LocalAnalytics::LogError(std::string_view severity, std::string_view message) {
    json entry = Entry("error");
    entry["severity"] = severity;
    entry["message"] = message;
    Append(entry.dump(-1, ' ', false, json::error_handler_t::replace));
}

void LocalAnalytics::Append(const std::string& line) {
    std::error_code error;
    fs::create_directories(fs::path(file_).parent_path(), error);
    if (fs::exists(file_, error) && fs::file_size(file_, error) + line.size() + 1 > sizeLimit_) {
        fs::path old = file_;
        old.replace_extension(".old.jsonl");
        fs::rename(file_, old, error);
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    if (!out) engine::Log::Warning("LocalAnalytics: {} cannot be written", file_);
}

}  // namespace local

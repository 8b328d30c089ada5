#include "DeviceAccounts.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace local {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

Json Parsed(const std::string& text) {
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_object() ? parsed : Json::object();
}

}  // namespace

DeviceAccounts::DeviceAccounts(const std::string& dataFolder)
    : file_((fs::path(dataFolder) / kFileName).string()), text_("{}") {
    std::ifstream in(file_);
    if (!in) return;
    std::stringstream read;
    read << in.rdbuf();
    text_ = Parsed(read.str()).dump();
}

std::optional<std::string> DeviceAccounts::Get(std::string_view key) const {
    const Json values = Parsed(text_);
    const auto found = values.find(key);
    if (found == values.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

void DeviceAccounts::Set(std::string_view key, std::optional<std::string> value) {
    Json values = Parsed(text_);
    if (value)
        values[std::string(key)] = *value;
    else
        values.erase(std::string(key));
    text_ = values.dump();
    const std::string partial = file_ + ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << text_;
        if (!out) {
            engine::Log::Error("DeviceAccounts: {} cannot be written", partial);
            return;
        }
    }
    std::error_code error;
    fs::rename(partial, file_, error);
    if (error) engine::Log::Error("DeviceAccounts: {} cannot be written: {}", file_, error.message());
}

}  // namespace local

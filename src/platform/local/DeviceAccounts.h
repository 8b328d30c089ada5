#pragma once
// What this device remembers of its accounts: the backend user signed in and the account logged
// in on each network, kept in a small file of the data folder.

#include <optional>
#include <string>
#include <string_view>

namespace local {

// Read on construction, written whole (under a temporary name, then renamed) at every change.
class DeviceAccounts {
public:
    static constexpr const char* kFileName = "accounts.json";
    static constexpr const char* kUserKey = "user";

    explicit DeviceAccounts(const std::string& dataFolder);

    std::optional<std::string> Get(std::string_view key) const;
    void Set(std::string_view key, std::optional<std::string> value);

private:
    std::string file_;
    std::string text_;
};

}  // namespace local

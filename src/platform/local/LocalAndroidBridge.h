#pragma once
// The device's objects on this machine: the running activity, its context and a package manager
// that knows the game itself and the apps listed in the data folder.

#include <memory>
#include <string>

#include "services/AndroidBridge.h"

namespace local {

// The package manager answers "getApplicationInfo" for the game's own identifier and for every
// package named on a line of "installed-apps.txt" in the data folder, read at each call; for
// any other it raises the device's not-found exception. Nothing else is on the bridge.
class LocalAndroidBridge final : public services::AndroidBridge {
public:
    static constexpr const char* kInstalledAppsFile = "installed-apps.txt";

    explicit LocalAndroidBridge(std::string dataFolder);

    std::shared_ptr<services::AndroidJavaObject> GetStatic(std::string_view className, std::string_view field) override;

    // Adds a package to the list, as installing an app would.
    static void Install(const std::string& dataFolder, const std::string& packageName);

private:
    std::string dataFolder_;
};

}  // namespace local

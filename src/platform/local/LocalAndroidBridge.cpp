/*
 * Answers the chain of device calls that asks whether an app is installed. GetStatic gives the
 * activity, whose getApplicationContext gives a context, whose getPackageManager gives the object
 * that answers getApplicationInfo. Each link is a LocalObject with a small table of methods, and
 * anything not in a table throws AndroidJavaException as the device would. Install and the package
 * lookup share one text file in the data folder.
 */
#include "LocalAndroidBridge.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/App.h"

namespace local {

namespace fs = std::filesystem;
using services::AndroidJavaException;
using services::AndroidJavaObject;

namespace {

// A device object whose methods are answered by a table of calls.
class LocalObject final : public AndroidJavaObject {
public:
    using Method = std::function<std::shared_ptr<AndroidJavaObject>(const std::vector<Argument>&)>;

    LocalObject(std::string className, std::vector<std::pair<std::string, Method>> methods)
        : className_(std::move(className)), methods_(std::move(methods)) {}

    // Takes the first entry whose name matches exactly and passes the arguments on unchecked, so
    // each method checks its own.
    std::shared_ptr<AndroidJavaObject> Call(std::string_view method, const std::vector<Argument>& arguments) override {
        for (const auto& [name, call] : methods_)
            if (name == method) return call(arguments);
        throw AndroidJavaException("java.lang.NoSuchMethodError: " + className_ + "." + std::string(method));
    }

private:
    std::string className_;
    std::vector<std::pair<std::string, Method>> methods_;
};

// An object with an empty method table: it can be held and tested for presence, but any call on it
// throws NoSuchMethodError.
std::shared_ptr<AndroidJavaObject> Plain(std::string className) {
    return std::make_shared<LocalObject>(std::move(className),
                                         std::vector<std::pair<std::string, LocalObject::Method>>{});
}

// The game's own identifier needs no entry. A missing file yields no lines and so lists nothing.
// Lines are compared whole, so a trailing space makes a name differ.
bool IsListed(const std::string& dataFolder, const std::string& packageName) {
    if (packageName == engine::App::Identifier()) return true;
    std::ifstream list(fs::path(dataFolder) / LocalAndroidBridge::kInstalledAppsFile);
    for (std::string line; std::getline(list, line);)
        if (line == packageName) return true;
    return false;
}

std::shared_ptr<AndroidJavaObject> PackageManager(const std::string& dataFolder) {
    // The folder is captured by value because the lambda lives on in the returned object, after
    // this function's parameter is gone.
    auto applicationInfo = [dataFolder](const std::vector<AndroidJavaObject::Argument>& arguments) {
        // Emptiness is tested before front(), which is undefined on an empty vector. A first
        // argument that is not text also ends as null and raises the same exception.
        const auto* name = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments.front());
        if (!name) throw AndroidJavaException("java.lang.IllegalArgumentException: no package name");
        if (!IsListed(dataFolder, *name))
            throw AndroidJavaException("android.content.pm.PackageManager$NameNotFoundException: " + *name);
        return Plain("android.content.pm.ApplicationInfo");
    };
    return std::make_shared<LocalObject>(
        "android.content.pm.PackageManager",
        std::vector<std::pair<std::string, LocalObject::Method>>{{"getApplicationInfo", applicationInfo}});
}

}  // namespace

LocalAndroidBridge::LocalAndroidBridge(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

std::shared_ptr<AndroidJavaObject> LocalAndroidBridge::GetStatic(std::string_view className, std::string_view field) {
    if (className != kPlayerClass || field != "currentActivity")
        throw AndroidJavaException("java.lang.NoSuchFieldError: " + std::string(className) + "." + std::string(field));
    // Built from the inside out, as each outer object's lambda holds a shared_ptr to the next. The
    // activity thus keeps the whole chain alive, and no link points back, so there is no cycle.
    auto packageManager = PackageManager(dataFolder_);
    auto context = std::make_shared<LocalObject>(
        "android.content.Context",
        std::vector<std::pair<std::string, LocalObject::Method>>{
            {"getPackageManager", [packageManager](const auto&) { return packageManager; }}});
    return std::make_shared<LocalObject>("android.app.Activity",
                                         std::vector<std::pair<std::string, LocalObject::Method>>{
                                             {"getApplicationContext", [context](const auto&) { return context; }}});
}

// Appends without looking for the name first; a duplicate line changes nothing, since IsListed
// stops at the first match.
void LocalAndroidBridge::Install(const std::string& dataFolder, const std::string& packageName) {
    std::ofstream(fs::path(dataFolder) / kInstalledAppsFile, std::ios::app) << packageName << '\n';
}

}  // namespace local

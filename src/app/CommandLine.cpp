/*
 * Settles the default save and cloud folders: XDG_DATA_HOME if set and not empty, else
 * .local/share under HOME, else the system's temporary folder, so missing variables still give a
 * path.
 */
#include "CommandLine.h"

#include <cstdlib>
#include <filesystem>

namespace app {

namespace {

std::filesystem::path XdgDataHome() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share";
    return std::filesystem::temp_directory_path();
}

}  // namespace

std::string DefaultDataDir() {
    return (XdgDataHome() / "grillmont").string();
}
std::string DefaultCloudDir() {
    return (XdgDataHome() / "grillmont-cloud").string();
}

}  // namespace app

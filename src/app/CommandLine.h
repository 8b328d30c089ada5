#pragma once
// The options of the game's command line.

#include <optional>
#include <string>

namespace app {

// What `grillmont` was asked to do.
struct Options {
    std::string dataDir;
    std::string cloudDir;
    bool fullscreen = false;
    std::string link;
    bool developer = false;
    std::string scene;
    std::optional<long> frames;
};

}  // namespace app

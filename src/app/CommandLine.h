#pragma once
// The options of the game's command line, shared by the game and the driver.

#include <optional>
#include <string>

namespace app {

// What the game was asked to do at start-up.
struct Options {
    std::string dataDir;   // empty: the default under $XDG_DATA_HOME
    std::string cloudDir;  // empty: the default beside the data folder
    bool fullscreen = false;
    std::string link;
    bool developer = false;
    std::string scene;
    std::optional<long> frames;  // quit after this many frames
    // The driver's own: no display, a virtual clock, fixed seed, size and locale.
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::optional<uint64_t> seed;
    std::string locale;
    std::string now;
    // Off, frames are not even collected for drawing: for measuring the game's own work.
    bool drawing = true;
};

// The folder the game keeps its data in when none is given.
std::string DefaultDataDir();
std::string DefaultCloudDir();

}  // namespace app

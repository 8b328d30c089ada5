// grillmont-drive: the real game with no display, on a virtual clock, driven by a script.

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/storage/DiskFaults.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary one.
std::string MakeTemporaryFolder(const char* what) {
    // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string;
    // afterwards it holds the path of the folder that was made.
    std::string pattern = (fs::temp_directory_path() / (std::string("grillmont-") + what + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

// Keeps a script read from standard input in a file, so that `relaunch` can read it again.
std::string SaveStandardInput(const std::string& dataDir) {
    std::stringstream text;
    text << std::cin.rdbuf();
    fs::create_directories(dataDir);  // a data folder named on the command line may not exist yet
    std::string path = (fs::path(dataDir) / "stdin.play").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Run loads the script from the same path.
    std::ofstream(path) << text.str();
    return path;
}

// sscanf counts the numbers it filled in: "1280x720" gives 2 and passes, "1280" gives 1 and fails,
// "0x720" reads a width of 0 and fails. The outputs may be changed even on failure, so use them
// only after true.
bool ParseSize(const std::string& text, int& width, int& height) {
    return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

// Reads the command line and runs the script.
int Run(int argc, char** argv) {
    app::Options options;
    options.headless = true;
    std::string size = "1280x720", script;
    size_t resumeAt = 0;
    std::string firstDevice;
    uint64_t seed = 1;
    CLI::App cli{"Runs Grillmont with no display from a script", "grillmont-drive"};
    cli.add_option("--data-dir", options.dataDir, "saved state (default: a fresh temporary folder)");
    cli.add_option("--cloud-dir", options.cloudDir, "the shared cloud folder (default: a fresh temporary folder)");
    cli.add_option("--seed", seed, "seed of the game's random numbers");
    cli.add_option("--size", size, "window size in pixels, WxH");
    cli.add_option("--locale", options.locale, "the device's locale, such as tr_TR");
    cli.add_option("--now", options.now, "the wall clock at start, ISO 8601");
    cli.add_option("--link", options.link, "open the game through a link");
    cli.add_flag("--developer", options.developer, "show the developer options");
    cli.add_option("--scene", options.scene, "start in this scene");
    // An empty group keeps an option out of the help text; it still parses as usual.
    cli.add_option("--resume-at", resumeAt, "go on from this command (after relaunch)")->group("");
    cli.add_option("--first-device", firstDevice, "the data folder of the script's first device")->group("");
    std::string disk;
    cli.add_option("--disk", disk, "the disk fault a relaunch keeps (see the disk command)")->group("");
    cli.add_option("SCRIPT", script, "the script to run (default: standard input)");
    try {
        // --help also arrives as a ParseError; cli.exit prints what fits the case and returns 0
        // for help, nonzero for a bad command line.
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    if (!ParseSize(size, options.width, options.height)) {
        std::fprintf(stderr, "grillmont-drive: --size %s is not WIDTHxHEIGHT\n", size.c_str());
        return 2;
    }
    options.seed = seed;
    if (!disk.empty()) {
        const auto fault = driver::Driver::DiskFaultOf(disk);
        if (!fault) {
            std::fprintf(stderr, "grillmont-drive: --disk %s is not full, read-only or ok\n", disk.c_str());
            return 2;
        }
        engine::DiskFaults::Set(*fault);
    }
    // Both folders and the script path are settled before the relaunch list is built, so that list
    // names the folders in use rather than leading to fresh ones.
    if (options.dataDir.empty()) options.dataDir = MakeTemporaryFolder("data");
    if (options.cloudDir.empty()) options.cloudDir = MakeTemporaryFolder("cloud");
    if (script.empty()) script = SaveStandardInput(options.dataDir);
    auto commands = driver::LoadScript(script);
    // Each option and its value are separate elements. An option that is not added here, as with
    // --now and --link, is not in the list handed to the driver.
    std::vector<std::string> relaunch = {"--data-dir", options.dataDir,      "--cloud-dir", options.cloudDir,
                                         "--seed",     std::to_string(seed), "--size",      size};
    if (!options.locale.empty()) relaunch.insert(relaunch.end(), {"--locale", options.locale});
    if (options.developer) relaunch.emplace_back("--developer");
    if (!options.scene.empty()) relaunch.insert(relaunch.end(), {"--scene", options.scene});
    if (!disk.empty()) relaunch.insert(relaunch.end(), {"--disk", disk});
    relaunch.push_back(script);
    // Without --first-device, this run's own data folder counts as the first; dataDir has its
    // default by now, so it is not empty.
    if (firstDevice.empty()) firstDevice = options.dataDir;
    // On Linux this link gives the full path of the running program, even if it was started by a
    // relative name or through PATH.
    driver::Driver driver(options, fs::read_symlink("/proc/self/exe").string(), relaunch, firstDevice);
    return driver.Run(commands, resumeAt);
}

}  // namespace

// An error the run did not catch ends it with its message rather than a bare abort.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        // Exceptions give exit code 1, while a bad --size or --disk returns 2 from Run.
        std::fprintf(stderr, "grillmont-drive: %s\n", error.what());
        return 1;
    }
}

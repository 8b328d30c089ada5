// Grillmont: the game's entry point.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

#include "CommandLine.h"
#include "GameHost.h"

namespace {

// Reads the command line and runs the game; a thrown error reaches main and is reported there.
int Run(int argc, char** argv) {
    app::Options options;
    CLI::App cli{"Grillmont, a cooking game", "grillmont"};
    cli.set_version_flag("--version", GRILLMONT_VERSION);
    cli.add_option("--data-dir", options.dataDir, "where saved state lives");
    cli.add_option("--cloud-dir", options.cloudDir, "the shared folder that stands in for the online services");
    cli.add_flag("--fullscreen", options.fullscreen, "start full screen");
    cli.add_option("--link", options.link, "open the game through a link");
    cli.add_flag("--developer", options.developer, "show the developer options");
    cli.add_option("--scene", options.scene, "start in this scene");
    cli.add_option("--frames", options.frames, "quit after this many frames")->check(CLI::NonNegativeNumber);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    app::GameHost host(options);
    if (!host.Start()) return 1;
    return host.RunInteractive();
}

}  // namespace

// An error nothing in the game caught ends it with its message rather than a bare abort.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "grillmont: %s\n", error.what());
        return 1;
    }
}

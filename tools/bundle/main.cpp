// grillmont-bundle FOLDER BUNDLE: packs a folder of assets into an asset bundle.
// grillmont-bundle --map N ASSETS OUT: packs map N of an assets folder into its three bundles.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>

#include "BundlePacker.h"

namespace {

// Reads the command line and packs what it names.
int Run(int argc, char** argv) {
    CLI::App app("Packs a folder of assets (Data/..., Prefabs/...) into an asset bundle, or a map into its three.",
                 "grillmont-bundle");
    std::string folder, bundle;
    int map = 0;
    app.add_option("--map", map, "pack this map (1 to 5) of the assets folder FOLDER into the folder BUNDLE")
        ->check(CLI::Range(1, 99));
    app.add_option("folder", folder, "the folder whose files become the bundle's assets")->required();
    app.add_option("bundle", bundle, "the bundle file to write, such as map01_data")->required();
    CLI11_PARSE(app, argc, argv);
    if (map > 0) {
        for (const auto& name : tools::BundlePacker::PackMap(folder, map, bundle)) fmt::print("{}\n", name);
        return 0;
    }
    const auto paths = tools::BundlePacker::Pack(folder, bundle);
    fmt::print("{}: packed {} files\n", bundle, paths.size());
    return 0;
}

}  // namespace

// An error the packing did not catch ends it with its message rather than a bare abort.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "grillmont-bundle: {}\n", error.what());
        return 1;
    }
}

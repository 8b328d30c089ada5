// grillmont-bundle FOLDER BUNDLE: packs a folder of assets into an asset bundle.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>

#include "BundlePacker.h"

int main(int argc, char** argv) {
    CLI::App app("Packs a folder of assets (Data/..., Prefabs/...) into an asset bundle.", "grillmont-bundle");
    std::string folder, bundle;
    app.add_option("folder", folder, "the folder whose files become the bundle's assets")->required();
    app.add_option("bundle", bundle, "the bundle file to write, such as map01_data")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        const auto paths = tools::BundlePacker::Pack(folder, bundle);
        fmt::print("{}: packed {} files\n", bundle, paths.size());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "grillmont-bundle: {}\n", error.what());
        return 1;
    }
}

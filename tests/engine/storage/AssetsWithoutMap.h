#pragma once
// The shipped assets folder as the game was before one restaurant came with it: every file is a link
// to the shipped one, but for that map's tables, templates and canvas.

#include <filesystem>
#include <string>

namespace testing_support {

// Makes "assets" below `into` and returns its path. `map` is the map's folder name, "Map02".
inline std::filesystem::path LinkAssetsWithoutMap(const std::filesystem::path& into, const std::string& map) {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(GRILLMONT_SOURCE_DIR) / "assets";
    fs::path root = into / "assets";
    fs::create_directories(root);
    for (const auto& entry : fs::directory_iterator(shipped)) {
        const fs::path name = entry.path().filename();
        if (name != "Data" && name != "Prefabs" && name != "GameCanvas") {
            fs::create_symlink(entry.path(), root / name);
            continue;
        }
        fs::create_directories(root / name);
        for (const auto& inner : fs::directory_iterator(entry.path())) {
            const std::string innerName = inner.path().filename().string();
            if (innerName == map || innerName == map + ".xml") continue;
            fs::create_symlink(inner.path(), root / name / innerName);
        }
    }
    return root;
}

}  // namespace testing_support

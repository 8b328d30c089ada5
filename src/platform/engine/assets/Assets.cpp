/*
 * Looks up asset files in a list of bundles and then in a folder on disk; the list, the folder and
 * its root are globals shared by the static methods. Read goes through FirstSource, which stops at
 * the first source that returns bytes, so a bundle's file hides one with the same path further on.
 * Describe walks the bundles in the same order to name that source, while List merges them all.
 */
#include "Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace engine {

namespace {

namespace fs = std::filesystem;

// The assets folder of the installed game.
class FolderSource final : public AssetSource {
public:
    explicit FolderSource(std::string root) : root_(std::move(root)) {}
    std::string Name() const override { return root_; }
    std::optional<std::string> Read(std::string_view path) const override {
        std::ifstream in(fs::path(root_) / path, std::ios::binary);
        if (!in) return std::nullopt;
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    std::vector<std::string> List(std::string_view folder) const override {
        std::vector<std::string> files;
        std::error_code error;
        fs::path base = fs::path(root_) / folder;
        // A folder that can't be opened sets the error, so the loop never runs and the list is
        // empty.
        for (auto it = fs::recursive_directory_iterator(base, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            // Relative to the root, not to the folder asked for, so a result can go straight back
            // to Read: listing "Data" gives "Data/Map01/a.xml".
            if (it->is_regular_file()) files.push_back(fs::relative(it->path(), root_).generic_string());
        }
        std::sort(files.begin(), files.end());
        return files;
    }

private:
    std::string root_;
};

std::string root = "assets";
std::vector<std::shared_ptr<AssetSource>> bundles;
std::shared_ptr<AssetSource> folder = std::make_shared<FolderSource>(root);

template <class F>
auto FirstSource(std::string_view path, F&& use) -> decltype(use(*folder, std::string())) {
    for (const auto& bundle : bundles)
        if (auto bytes = bundle->Read(path)) return use(*bundle, std::move(*bytes));
    if (auto bytes = folder->Read(path)) return use(*folder, std::move(*bytes));
    return {};
}

}  // namespace

void Assets::SetRoot(const std::string& newRoot) {
    root = newRoot;
    folder = std::make_shared<FolderSource>(root);
}

const std::string& Assets::Root() {
    return root;
}

void Assets::AddSource(std::shared_ptr<AssetSource> source) {
    // Goes in front, so the source added last is searched first and overrides the earlier ones.
    bundles.insert(bundles.begin(), std::move(source));
}

void Assets::RemoveSource(const AssetSource& source) {
    // Matches by address, not by name, and drops each entry if the source was added twice.
    std::erase_if(bundles, [&](const auto& bundle) { return bundle.get() == &source; });
}

std::optional<std::string> Assets::Read(std::string_view path) {
    return FirstSource(path, [](const AssetSource&, std::string bytes) { return std::optional<std::string>(bytes); });
}

std::string Assets::Describe(std::string_view path) {
    for (const auto& bundle : bundles)
        if (bundle->Read(path)) return bundle->Name() + ":" + std::string(path);
    return std::string(path);
}

std::vector<std::string> Assets::List(std::string_view folderPath) {
    std::set<std::string> seen;
    std::vector<std::string> files;
    auto add = [&](const AssetSource& source) {
        // The set only filters repeats; the vector keeps search order, so the result is sorted
        // within the folder's part but not as a whole.
        for (auto& file : source.List(folderPath))
            if (seen.insert(file).second) files.push_back(file);
    };
    for (const auto& bundle : bundles) add(*bundle);
    add(*folder);
    return files;
}

void Assets::Clear() {
    bundles.clear();
}

// A path of the assets folder's kind: relative, with forward slashes and no step upwards.
bool Assets::IsAssetPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The <= lets a trailing slash fail: for "a/" the second round starts at 2, the size, and
    // finds an empty step. "a/b" ends with start at 4 and passes.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view step = path.substr(start, end - start);
        if (step.empty() || step == "." || step == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace engine

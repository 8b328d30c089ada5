/*
 * Gathers asset files into zip bundles through libzip. Both public entry points list paths
 * relative to a root, refuse a missing or empty folder with an exception, and hand the sorted list
 * to one shared writer. That writer queues each file in an archive, and the contents are read and
 * compressed only when the archive is closed, so the source files must stay in place until then. A
 * map's bundles are written one after another, so a failure in a later one leaves the earlier ones
 * on disk.
 */
#include "BundlePacker.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace tools {

namespace {

namespace fs = std::filesystem;

constexpr time_t kFixedTime = 1'262'304'000;  // 2010-01-01: any fixed time keeps bundles reproducible
constexpr zip_uint32_t kBestCompression = 9;

// Lets a unique_ptr own an open archive: when an exception unwinds, the queued changes are dropped
// and nothing is written.
struct ArchiveDiscarder {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

bool Hidden(const fs::path& relative) {
    // Every step of the path counts, so Data/.cache/a.png is hidden because of its folder. The
    // path must be relative, or a dot folder above the root would hide everything.
    return std::any_of(relative.begin(), relative.end(),
                       [](const fs::path& step) { return step.string().starts_with('.'); });
}

// The files below `folder`, as paths relative to `root`.
std::vector<std::string> AssetPaths(const fs::path& root, const fs::path& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path relative = fs::relative(entry.path(), root);
        // The generic form has forward slashes on every platform, as names inside a zip need.
        if (entry.is_regular_file() && !Hidden(relative)) paths.push_back(relative.generic_string());
    }
    // Directory iteration has no guaranteed order; sorting is what makes the entry order
    // repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

void Add(zip_t* archive, const fs::path& root, const std::string& path) {
    const std::string source = (root / path).string();
    zip_source_t* data = zip_source_file(archive, source.c_str(), 0, -1);
    if (!data) throw std::runtime_error(fmt::format("{}: {}", source, zip_strerror(archive)));
    // The archive takes over the source only when this succeeds, so the failure branch must free
    // it.
    const zip_int64_t index = zip_file_add(archive, path.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(data);
        throw std::runtime_error(fmt::format("{}: {}", path, zip_strerror(archive)));
    }
    zip_file_set_mtime(archive, zip_uint64_t(index), kFixedTime, 0);
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, kBestCompression);
}

}  // namespace

std::vector<std::string> BundlePacker::Pack(const std::string& folder, const std::string& bundle) {
    if (!fs::is_directory(folder)) throw std::runtime_error(fmt::format("{} is not a folder", folder));
    std::vector<std::string> paths = AssetPaths(folder, folder);
    if (paths.empty()) throw std::runtime_error(fmt::format("{} has no assets to pack", folder));
    // The stem drops folder and extension: out/map01_data.zip would be named map01_data.
    PackFiles(folder, paths, bundle, fs::path(bundle).stem().string());
    return paths;
}

std::vector<std::string> BundlePacker::PackMap(const std::string& assets, int mapID, const std::string& bundleDir) {
    const std::string map = fmt::format("Map{:02}", mapID);
    const fs::path root(assets);
    const fs::path out(bundleDir);
    fs::create_directories(out);
    std::vector<std::string> bundles;
    const auto packFolder = [&](const fs::path& folder, const std::string& kind) {
        if (!fs::is_directory(folder)) throw std::runtime_error(fmt::format("{} is not a folder", folder.string()));
        // Listed against the assets root rather than the folder itself, so entries keep their
        // Data/Map01/ or Prefabs/Map01/ prefix.
        const auto paths = AssetPaths(root, folder);
        if (paths.empty()) throw std::runtime_error(fmt::format("{} has no assets to pack", folder.string()));
        const std::string name = fmt::format("map{:02}_{}", mapID, kind);
        PackFiles(assets, paths, (out / name).string(), name);
        bundles.push_back(name);
    };
    packFolder(root / "Data" / map, "data");
    packFolder(root / "Prefabs" / map, "prefabs");
    const std::string canvas = "GameCanvas/" + map + ".xml";
    if (!fs::is_regular_file(root / canvas)) throw std::runtime_error(fmt::format("{} has no {}", assets, canvas));
    const std::string canvasName = fmt::format("map{:02}_canvas", mapID);
    PackFiles(assets, {canvas}, (out / canvasName).string(), canvasName);
    bundles.push_back(canvasName);
    return bundles;
}

void BundlePacker::PackFiles(const std::string& root, const std::vector<std::string>& paths, const std::string& bundle,
                             const std::string& name) {
    // Written beside the target and renamed, so that a failed run leaves no half bundle.
    const std::string partial = bundle + ".partial";
    int code = 0;
    // Truncating drops the entries of a partial file that an earlier run may have left.
    std::unique_ptr<zip_t, ArchiveDiscarder> archive(zip_open(partial.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) throw std::runtime_error(fmt::format("{} cannot be written (libzip error {})", bundle, code));
    for (const auto& path : paths) Add(archive.get(), root, path);
    if (zip_set_archive_comment(archive.get(), name.c_str(), zip_uint16_t(name.size())) != 0)
        throw std::runtime_error(fmt::format("{} cannot be named: {}", bundle, zip_strerror(archive.get())));
    // A closed archive is freed; one that failed to close is still ours to discard.
    zip_t* const closing = archive.release();
    if (zip_close(closing) != 0) {
        // Copied before the discard, since the message belongs to the archive.
        const std::string reason = zip_strerror(closing);
        zip_discard(closing);
        throw std::runtime_error(fmt::format("{} cannot be written: {}", bundle, reason));
    }
    std::error_code error;
    fs::rename(partial, bundle, error);
    if (error) throw std::runtime_error(fmt::format("{} cannot be written: {}", bundle, error.message()));
}

}  // namespace tools

/*
 * Loads a whole zip file into memory and answers asset lookups from there. Load opens the archive,
 * checks and unpacks its entries, and hands the resulting map to the private constructor, which
 * derives the path list from it; the archive closes when Load returns, and later reads use the map
 * alone. Problems found in the file end in Fail, which throws a LoadError. Register and Unregister
 * put the bundle among the asset sources or take it out.
 */
#include "AssetBundle.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Node.h"

namespace engine {

namespace {

constexpr zip_uint64_t kMaxBundleBytes = zip_uint64_t(1) << 30;  // a gigabyte of assets is surely damage
constexpr zip_uint64_t kReadPieceBytes = zip_uint64_t(64) << 10;

struct ArchiveCloser {
    // Discarding closes the archive without writing anything, which suits one opened read-only,
    // and it reports no error to handle.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

[[noreturn]] void Fail(const std::string& file, std::string_view cause) {
    throw LoadError(fmt::format("{}: not a readable asset bundle: {}", file, cause));
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// A bundle's own name, kept as the archive comment: lower-case letters, digits and underscores.
bool IsBundleName(std::string_view name) {
    constexpr size_t kMaxNameLength = 64;
    return !name.empty() && name.size() <= kMaxNameLength && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The name the bundle carries; the file's name for a bundle that carries none.
std::string NameOf(zip_t* archive, const std::string& file) {
    int length = 0;
    const char* comment = zip_get_archive_comment(archive, &length, ZIP_FL_ENC_RAW);
    // Without a comment, Bundles/map01.zip is named map01; this fallback is not held to the rule
    // for bundle names.
    if (!comment || length == 0) return std::filesystem::path(file).stem().string();
    const std::string_view name(comment, size_t(length));
    if (!IsBundleName(name)) Fail(file, "its name is not a bundle name");
    return std::string(name);
}

std::string WithoutExtension(std::string_view path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: Data/v1.2/list stays whole, while
    // Prefabs/Grill.xml becomes Prefabs/Grill.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return std::string(path);
    return std::string(path.substr(0, dot));
}

// Reads an entry a piece at a time, so that it takes the room its data really fills, never what
// a damaged header claims.
std::string ReadEntry(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat, const std::string& file) {
    Entry entry(zip_fopen_index(archive, index, 0));
    if (!entry) Fail(file, fmt::format("{}: {}", stat.name, zip_strerror(archive)));
    std::string bytes;
    std::string piece(kReadPieceBytes, '\0');
    while (bytes.size() < stat.size) {
        const zip_uint64_t wanted = std::min<zip_uint64_t>(kReadPieceBytes, stat.size - bytes.size());
        const zip_int64_t read = zip_fread(entry.get(), piece.data(), wanted);
        if (read <= 0) break;
        bytes.append(piece.data(), size_t(read));
    }
    // Reading one byte more reaches the end, where the checksum is tested.
    char extra;
    // Too little data fails at once. Otherwise the extra read must give 0: a 1 means more data
    // than the header claims, and a negative result means a read or checksum error.
    if (bytes.size() != stat.size || zip_fread(entry.get(), &extra, 1) != 0)
        Fail(file, fmt::format("{}: {}", stat.name, zip_file_strerror(entry.get())));
    return bytes;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Load(const std::string& file) {
    int code = 0;
    Archive archive(zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        // After a failed open there is no archive to ask for the cause, so the error is built from
        // the code. Its text belongs to the error and is copied before zip_error_fini releases it.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string cause = zip_error_strerror(&error);
        zip_error_fini(&error);
        Fail(file, cause);
    }
    std::map<std::string, std::string, std::less<>> assets;
    zip_uint64_t total = 0;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) != 0) Fail(file, zip_strerror(archive.get()));
        const std::string_view name = stat.name;
        if (!name.empty() && name.back() == '/') continue;  // a folder entry
        if (!Assets::IsAssetPath(name)) Fail(file, fmt::format("\"{}\" is not a relative asset path", name));
        if (stat.encryption_method != ZIP_EM_NONE) Fail(file, fmt::format("{} is encrypted", name));
        // The declared size is added before the entry is read, so the limit is tested ahead of the
        // unpacking.
        total += stat.size;
        if (total > kMaxBundleBytes) Fail(file, "its assets unpack to more than a gigabyte");
        if (!assets.emplace(name, ReadEntry(archive.get(), zip_uint64_t(i), stat, file)).second)
            Fail(file, fmt::format("{} is in it twice", name));
    }
    // The constructor is private, so make_shared cannot reach it. A shared_ptr must own the
    // object, or shared_from_this in Register would throw.
    return std::shared_ptr<AssetBundle>(new AssetBundle(file, NameOf(archive.get(), file), std::move(assets)));
}

AssetBundle::AssetBundle(std::string file, std::string name, std::map<std::string, std::string, std::less<>> assets)
    : file_(std::move(file)), name_(std::move(name)), assets_(std::move(assets)) {
    // The map is sorted, so the paths are too, and the first match in FindAsset does not depend on
    // the order of entries in the zip.
    for (const auto& entry : assets_) paths_.push_back(entry.first);
}

AssetBundle::~AssetBundle() = default;

std::optional<std::string> AssetBundle::Read(std::string_view path) const {
    const auto found = assets_.find(path);
    if (found == assets_.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> AssetBundle::List(std::string_view folder) const {
    std::string prefix(folder);
    // The slash keeps Data/Map01 from matching Data/Map010/List.xml. An empty folder gets none and
    // so matches every path.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string> paths;
    for (const auto& path : paths_)
        if (path.starts_with(prefix)) paths.push_back(path);
    return paths;
}

// Goes from strict to loose, a full pass at a time: grill finds a top-level Grill.xml before
// Prefabs/Map01/Grill.xml, although the latter may come earlier in the list.
std::optional<std::string> AssetBundle::FindAsset(std::string_view name) const {
    if (assets_.contains(name)) return std::string(name);
    for (const auto& path : paths_)
        if (SameIgnoringCase(path, name) || SameIgnoringCase(WithoutExtension(path), name)) return path;
    for (const auto& path : paths_) {
        const std::string stem = WithoutExtension(path);
        // For a path without a slash, rfind gives npos and adding 1 wraps it to 0, so the whole
        // stem is compared.
        if (SameIgnoringCase(std::string_view(stem).substr(stem.rfind('/') + 1), name)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> AssetBundle::ReadAsset(std::string_view name) const {
    const auto path = FindAsset(name);
    return path ? Read(*path) : std::nullopt;
}

void AssetBundle::Register() {
    if (registered_) return;
    Assets::AddSource(shared_from_this());
    // Set after the call, so that an exception from AddSource leaves the bundle marked as not
    // registered.
    registered_ = true;
}

void AssetBundle::Unregister() {
    if (!registered_) return;
    Assets::RemoveSource(*this);
    registered_ = false;
}

}  // namespace engine

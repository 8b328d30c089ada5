/*
 * Searches the data folder for bundle files, loads each in a routine of its own and registers it
 * under the bundle's own name. StartLoadAssets drops the earlier bundles and parsed tables before
 * it searches, and the dictionary then fills over the following frames. LoadDownloadedAssets
 * repeats this after a download and announces the result after a delay, so listeners should wait
 * for the event before they look for new bundles.
 */
#include "LoadAssets.h"

#include <algorithm>
#include <filesystem>

#include "ParsedAssets.h"
#include "engine/assets/BundleCache.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "online/storage/QuorvexFirebaseStorage.h"

namespace data {

namespace fs = std::filesystem;

namespace {

// Bundle files sit under AssetBundles/<version>/ and are named map..., such as map01_data.
std::string BundleFolderText() {
    // For version 1.3 this is AssetBundles/1.3/map, which matches AssetBundles/1.3/map01_data.
    return "AssetBundles/" + LoadAssets::AssetVersion + "/map";
}

constexpr std::string_view kExcludedText = "meta";
// Directory entries in a fixed order, so that the same folder always loads the same way.
std::vector<fs::directory_entry> SortedEntries(const fs::path& folder) {
    // The error_code forms do not throw on a folder that is missing or cannot be read; the loop
    // ends and the entries gathered so far are returned.
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    return entries;
}

}  // namespace

void LoadAssets::Start() {
    if (instance && instance != this) {
        engine::Destroy(GetObject());
        return;
    }
    instance = this;
    engine::Scenes::KeepAcrossLoads(GetObject());
    StartLoadAssets();
}

void LoadAssets::OnDestroy() {
    // A later copy that destroys itself in Start also comes through here, and must not clear the
    // pointer to the loader in service.
    if (instance == this) instance = nullptr;
}

std::shared_ptr<engine::AssetBundle> LoadAssets::FindBundle(const std::string& name) const {
    const auto found = assetBundleDic.find(name);
    return found == assetBundleDic.end() ? nullptr : found->second;
}

void LoadAssets::StartLoadAssets() {
    engine::BundleCache::UnloadAll();
    // Parsed tables share ownership of their bundles, so they are cleared along with the
    // dictionary; otherwise they would keep the old bundles alive and go on serving old data.
    ParsedAssets::Clear();
    assetBundleDic.clear();
    needToLoadAssets.clear();
    ProcessDirectory(engine::App::DataFolder());
    for (const auto& path : needToLoadAssets) StartRoutine(LoadAsset(path));
}

// Only the part of the path below the data folder is tested, so that a data folder whose own
// path holds "meta" still finds its bundles.
bool LoadAssets::IsBundleFile(const std::string& path) const {
    std::error_code error;
    // The generic form has forward slashes on every platform, as the searched text does. A result
    // starting with two dots lies outside the data folder.
    const std::string below = fs::relative(path, engine::App::DataFolder(), error).generic_string();
    if (error || below.empty() || below.starts_with("..")) return false;
    return below.find(BundleFolderText()) != std::string::npos && below.find(kExcludedText) == std::string::npos;
}

void LoadAssets::ProcessFile(const std::string& path) {
    engine::Log::Error("Processed file '{}'.", path);
}

void LoadAssets::ProcessDirectory(const std::string& targetDirectory) {
    const auto entries = SortedEntries(targetDirectory);
    for (const auto& entry : entries) {
        std::error_code error;
        if (entry.is_regular_file(error) && IsBundleFile(entry.path().string()))
            needToLoadAssets.push_back(entry.path().string());
    }
    // Sub-folders come in a second pass, so a folder's own files are listed ahead of those below
    // it. Linked folders are not followed, which keeps a link to a parent from recursing without
    // end.
    for (const auto& entry : entries) {
        std::error_code error;
        if (entry.is_directory(error) && !entry.is_symlink(error)) ProcessDirectory(entry.path().string());
    }
}

// The path is taken by value because the routine outlives the loop that starts it, and
// needToLoadAssets may be refilled meanwhile. A file that fails to load ends its own routine and
// leaves the others running.
engine::Routine LoadAssets::LoadAsset(std::string path) {
    std::shared_ptr<engine::AssetBundle> bundle;
    try {
        bundle = engine::BundleCache::Load(path);
    } catch (const engine::LoadError& error) {
        engine::Log::Info("Failed to load AssetBundle! {}", error.what());
        co_return;
    }
    co_await engine::NextFrame();
    AddAssetBundleToDictionary(bundle->Name(), bundle);
}

void LoadAssets::AddAssetBundleToDictionary(const std::string& key, std::shared_ptr<engine::AssetBundle> value) {
    // emplace leaves an existing entry as it is, so the first bundle of a name stays.
    if (!assetBundleDic.emplace(key, std::move(value)).second)
        engine::Log::Error("LoadAssets: a second bundle named {} was not loaded", key);
}

void LoadAssets::Download(const std::string& firebaseFolderPath, std::function<void(std::string bytes)> callback,
                          std::function<void(int64_t bytesTransferred, int64_t totalByteCount)> action) {
    StartRoutine(online::QuorvexFirebaseStorage::DownloadFromFirebaseStorageWithStream(
        firebaseFolderPath, std::move(callback), std::move(action)));
}

void LoadAssets::LoadDownloadedAssets() {
    if (!instance) return;
    // Stopping the pending announcement restarts the delay: reloads at 0 and 2 seconds raise the
    // event once, at 5 seconds.
    instance->StopRoutine(kAnnounceRoutine);
    instance->StartLoadAssets();
    instance->StartRoutine(instance->AnnounceDownloadedAssets(), kAnnounceRoutine);
}

// The bundles register a few frames after they are found; screens that show a map's content
// hear of them once that has surely happened.
engine::Routine LoadAssets::AnnounceDownloadedAssets() {
    co_await engine::Seconds(kAnnounceDelay);
    DownloadedAssetsLoaded.Raise();
}

}  // namespace data

ENGINE_TYPE(data::LoadAssets);

#pragma once
// Finds the map bundles that were downloaded into the data folder, loads them and keeps them by
// their own names, for the loaders of map data, templates and canvases.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace data {

// The persistent bundle loader: the first one serves the whole run, later ones remove themselves.
class LoadAssets : public engine::Component {
public:
    // The version folder of the bundles this build reads: AssetBundles/1.3/...
    static inline const std::string AssetVersion = "1.3";
    static constexpr float kAnnounceDelay = 3;

    // Downloaded bundles have been loaded: the play button and the map window look again.
    static inline engine::Event<> DownloadedAssetsLoaded;

    static LoadAssets* Instance() { return instance; }

    const std::map<std::string, std::shared_ptr<engine::AssetBundle>>& AssetBundleDic() const { return assetBundleDic; }
    // The loaded bundle of that name, or null.
    std::shared_ptr<engine::AssetBundle> FindBundle(const std::string& name) const;
    const std::vector<std::string>& NeedToLoadAssets() const { return needToLoadAssets; }

    // Forgets the loaded bundles and loads every bundle file found under the data folder.
    void StartLoadAssets();
    // Collects the bundle files below a folder, sub-folders included.
    void ProcessDirectory(const std::string& targetDirectory);
    // Registers a loaded bundle; a name already present is an error and the first one stays.
    void AddAssetBundleToDictionary(const std::string& key, std::shared_ptr<engine::AssetBundle> value);
    // After a download: loads the bundles of the data folder again, and 3 s later raises
    // DownloadedAssetsLoaded.
    static void LoadDownloadedAssets();
    // Streams a file of the cloud file storage, as a routine of this loader: `action` on every
    // progress report, `callback` once with the bytes; a failed, cancelled or overlong download
    // is logged and calls nothing.
    void Download(const std::string& firebaseFolderPath, std::function<void(std::string bytes)> callback,
                  std::function<void(int64_t bytesTransferred, int64_t totalByteCount)> action);

    // Notes a processed file in the log, at the error level so that it stands out.
    static void ProcessFile(const std::string& path);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine LoadAsset(std::string path);
    engine::Routine AnnounceDownloadedAssets();
    bool IsBundleFile(const std::string& path) const;

    static constexpr const char* kAnnounceRoutine = "AnnounceDownloadedAssets";
    static inline LoadAssets* instance = nullptr;
    std::vector<std::string> needToLoadAssets;
    std::map<std::string, std::shared_ptr<engine::AssetBundle>> assetBundleDic;
};

}  // namespace data

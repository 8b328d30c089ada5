#pragma once
// Asset bundles: zip files of data assets under their resource paths, such as
// Data/Map01/ItemInfoList.xml or Prefabs/Map01/Grill.xml, read in place of the assets folder.
// The archive comment carries the bundle's own name. Nothing in a bundle is ever run.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Assets.h"

namespace engine {

// A loaded bundle. Its assets are read into memory when it loads, so a damaged file fails then
// and not in the middle of a level. Registered, it comes before the assets folder.
class AssetBundle final : public AssetSource, public std::enable_shared_from_this<AssetBundle> {
public:
    // Reads a bundle file; throws a LoadError naming the file and the cause when it is not a
    // readable zip of plain files under relative paths.
    static std::shared_ptr<AssetBundle> Load(const std::string& file);
    ~AssetBundle() override;

    // The name the bundle carries, such as "map01_data", whatever its file is called; the file's
    // name without folder and extension for a bundle that carries none.
    std::string Name() const override { return name_; }
    const std::string& File() const { return file_; }
    // Every asset's path, in order.
    const std::vector<std::string>& AssetNames() const { return paths_; }

    std::optional<std::string> Read(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;
    // The path of an asset by name: its whole path, its path without the extension, or its file
    // name without the extension; letter case ignored. Several matches give the first in order.
    std::optional<std::string> FindAsset(std::string_view name) const;
    std::optional<std::string> ReadAsset(std::string_view name) const;

    // Adds it to the asset sources, or takes it out again; each at most once.
    void Register();
    void Unregister();
    bool Registered() const { return registered_; }

private:
    AssetBundle(std::string file, std::string name, std::map<std::string, std::string, std::less<>> assets);

    std::string file_;
    std::string name_;
    std::map<std::string, std::string, std::less<>> assets_;
    std::vector<std::string> paths_;
    bool registered_ = false;
};

}  // namespace engine

#pragma once
// Assets by resource path: scenes, templates, tables, art, sound and text under assets/, and the
// same paths inside loaded bundles.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A place assets are read from: the assets folder, or a loaded bundle.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    virtual std::string Name() const = 0;
    // The bytes of a file by its path inside the source, such as "Data/Map01/ItemInfoList.xml".
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

// The asset sources in search order: loaded bundles first, then the assets folder.
class Assets {
public:
    static void SetRoot(const std::string& newRoot);
    static const std::string& Root();
    static void AddSource(std::shared_ptr<AssetSource> source);
    static void RemoveSource(const AssetSource& source);
    static std::optional<std::string> Read(std::string_view path);
    // A name for messages: the folder path or bundle that holds the file.
    static std::string Describe(std::string_view path);
    // Files below a folder, as paths relative to the source; each path once.
    static std::vector<std::string> List(std::string_view folder);
    static void Clear();
    // A path of the assets folder's kind: relative, with forward slashes and no step upwards.
    static bool IsAssetPath(std::string_view path);
};

}  // namespace engine

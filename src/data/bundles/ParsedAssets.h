#pragma once
// Design tables parsed once and shared: a menu makes many map data objects, and each clones
// what it keeps from the parsed copy here.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace data {

// Parsed tables by source and path. A table that does not read as its kind is logged and given as
// none, so a damaged or hostile bundle never stops the game.
class ParsedAssets {
public:
    // The table at a resource path, such as "Data/Map01/ItemInfoList"; none when missing or unreadable.
    template <class T>
    static std::shared_ptr<const T> FromResources(std::string_view path) {
        const std::string key = "resources:" + std::string(path);
        if (auto kept = Find(key)) return std::static_pointer_cast<const T>(kept);
        auto node = ResourceNode(path);
        auto parsed = node ? Parse<T>(*node) : nullptr;
        if (parsed) Keep(key, parsed, nullptr);
        return parsed;
    }

    // The table of a bundle by its asset name, such as "ItemInfoList".
    template <class T>
    static std::shared_ptr<const T> FromBundle(const std::shared_ptr<engine::AssetBundle>& bundle,
                                               std::string_view name) {
        const std::string key = BundleKey(*bundle, name);
        if (auto kept = Find(key)) return std::static_pointer_cast<const T>(kept);
        auto node = BundleNode(*bundle, name);
        auto parsed = node ? Parse<T>(*node) : nullptr;
        if (parsed) Keep(key, parsed, bundle);
        return parsed;
    }

    // Forgets every parsed table, as when the bundles are loaded again.
    static void Clear();

    // The element of an asset of a bundle, by name; none when missing or malformed (logged).
    static std::optional<engine::Node> BundleNode(const engine::AssetBundle& bundle, std::string_view name);

private:
    template <class T>
    static std::shared_ptr<const T> Parse(const engine::Node& node) {
        const engine::TypeInfo& type = *engine::TypeOf<T>();
        if (!IsKind(node, type)) return nullptr;
        auto record = std::make_shared<T>();
        try {
            engine::ReadRecord(*record, node);
        } catch (const engine::LoadError& error) {
            engine::Log::Error("ParsedAssets: {}", error.what());
            return nullptr;
        }
        return record;
    }

    static bool IsKind(const engine::Node& node, const engine::TypeInfo& type);
    static std::optional<engine::Node> ResourceNode(std::string_view path);
    static std::string BundleKey(const engine::AssetBundle& bundle, std::string_view name);
    static std::shared_ptr<const void> Find(const std::string& key);
    static void Keep(const std::string& key, std::shared_ptr<const void> parsed,
                     std::shared_ptr<engine::AssetBundle> owner);
};

}  // namespace data

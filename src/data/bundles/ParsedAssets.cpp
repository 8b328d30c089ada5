/*
 * Keeps parsed tables in one map shared by all callers, and turns load errors into a log line and
 * an empty result. The templates in the header ask Find first, then read a node, parse it and hand
 * it to Keep, so a failed table is not kept and is tried again at the next request.
 */
#include "ParsedAssets.h"

#include <map>

#include "engine/assets/Records.h"

namespace data {

namespace {

// A parsed table, and the bundle it came from, kept alive so that its key stays its own.
struct Parsed {
    std::shared_ptr<const void> table;
    std::shared_ptr<engine::AssetBundle> owner;
};

std::map<std::string, Parsed, std::less<>> parsedTables;

}  // namespace

void ParsedAssets::Clear() {
    // Drops the map's shares only; a caller still holding a table keeps it valid.
    parsedTables.clear();
}

std::optional<engine::Node> ParsedAssets::BundleNode(const engine::AssetBundle& bundle, std::string_view name) {
    const auto path = bundle.FindAsset(name);
    // A missing asset gives none without a log line, unlike a malformed one.
    if (!path) return std::nullopt;
    try {
        // The file and asset path are passed as the source name of the text.
        return engine::ParseXml(*bundle.Read(*path), bundle.File() + ":" + *path);
    } catch (const engine::LoadError& error) {
        engine::Log::Error("ParsedAssets: {}", error.what());
        return std::nullopt;
    }
}

bool ParsedAssets::IsKind(const engine::Node& node, const engine::TypeInfo& type) {
    if (node.tag == type.name) return true;
    engine::Log::Error("ParsedAssets: {}: a {} where a {} belongs", node.Where(), node.tag, type.name);
    return false;
}

std::optional<engine::Node> ParsedAssets::ResourceNode(std::string_view path) {
    try {
        return engine::Records::LoadNode(path);
    } catch (const engine::LoadError& error) {
        engine::Log::Error("ParsedAssets: {}", error.what());
        return std::nullopt;
    }
}

std::string ParsedAssets::BundleKey(const engine::AssetBundle& bundle, std::string_view name) {
    // The bundle's address is part of the key, so equal table names in two bundles stay apart.
    return fmt::format("bundle:{}:{}", static_cast<const void*>(&bundle), name);
}

std::shared_ptr<const void> ParsedAssets::Find(const std::string& key) {
    const auto found = parsedTables.find(key);
    return found == parsedTables.end() ? nullptr : found->second.table;
}

void ParsedAssets::Keep(const std::string& key, std::shared_ptr<const void> parsed,
                        std::shared_ptr<engine::AssetBundle> owner) {
    parsedTables[key] = Parsed{std::move(parsed), std::move(owner)};
}

}  // namespace data

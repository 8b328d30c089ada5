#pragma once
// The backend's realtime database: one JSON tree addressed by paths of keys joined by "/".

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "RemoteConfigService.h"

namespace services {

// Every operation acts as the user signed in when it was called and answers once, on a later
// frame. The tree keeps no nulls and no empty objects: writing one removes the node. Access rules
// refuse an operation as a fault.
class DatabaseService {
public:
    // The node's JSON, or none when it does not exist.
    using Read = std::function<void(TaskOutcome, std::optional<std::string> json)>;
    using Write = std::function<void(TaskOutcome)>;
    using Removed = std::function<void(TaskOutcome, bool existed)>;
    // The children's keys and JSON, in the query's order.
    using Rows = std::function<void(TaskOutcome, std::vector<std::pair<std::string, std::string>> children)>;

    virtual ~DatabaseService() = default;

    virtual void Get(std::string_view path, Read done) = 0;
    // Replaces the node with the JSON value.
    virtual void Set(std::string_view path, std::string json, Write done) = 0;
    virtual void Remove(std::string_view path, Removed done) = 0;
    // The first `limit` children of the node, ordered by the number under `child` in each.
    virtual void QueryOrderedByChild(std::string_view path, std::string_view child, int limit, Rows done) = 0;

    // A key that may be one step of a path: not empty, and no "/", ".", "#", "$", "[", "]" or
    // control characters.
    static bool IsValidKey(std::string_view key);

    // The implementation the game uses; src/app sets it. Null until set.
    static DatabaseService* Get();
    static void Set(std::unique_ptr<DatabaseService> service);
};

}  // namespace services

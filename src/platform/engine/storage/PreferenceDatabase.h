#pragma once
// The preferences file: one SQLite database that holds every key with its type and value.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "PreferenceValue.h"

namespace engine {

using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// What a frame changed: every key set or deleted (none for a deletion), after clearing all keys
// first when asked.
struct PreferenceChanges {
    bool clearAll = false;
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> keys;
    bool Empty() const { return !clearAll && keys.empty(); }
};

// The database file in write-ahead-log mode: a commit that returned survives the process being
// killed, one that did not leaves no trace, and a power cut can take back only the last commits.
class PreferenceDatabase {
public:
    // Opens or makes the file. One that is not a readable database is moved aside with a time
    // stamp (never deleted) and a fresh one made; `message` then says so. Null when it cannot be
    // opened at all, with the cause in `message`.
    static std::unique_ptr<PreferenceDatabase> Open(const std::string& file, std::string& message);
    // The values of a file that may only be read (a read-only folder), without changing it; none
    // when there is no readable database there.
    static std::optional<PreferenceMap> ReadOnly(const std::string& file);
    ~PreferenceDatabase();

    PreferenceMap LoadAll();
    // Applies the changes in one transaction; false (and nothing applied) on failure.
    bool Commit(const PreferenceChanges& changes, std::string& message);

private:
    struct Connection;
    explicit PreferenceDatabase(std::unique_ptr<Connection> connection);
    static PreferenceMap LoadAll(Connection& connection);

    std::unique_ptr<Connection> connection_;
};

}  // namespace engine

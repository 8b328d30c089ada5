/*
 * Keeps the preferences in memory and passes their changes on to a database file while holding a
 * lock on its folder. Reads look only at the values in memory. Set and the deletions change those
 * values and, while a database is open, also collect in `pending`, which Commit hands over as one
 * transaction and empties once it succeeds. Writes made while no database is open never reach a
 * file.
 */
#include "Preferences.h"

#include <filesystem>
#include <memory>

#include "FolderLock.h"
#include "PreferenceDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kFileName = "preferences.sqlite";
constexpr const char* kCommitStep = "preferences";

// Everything the store holds: the values, what the file has not seen yet, and the file.
struct Store {
    PreferenceMap values;
    PreferenceChanges pending;
    // Declared before the database because members are destroyed in reverse order: at process
    // exit, too, the file closes before the lock goes.
    std::optional<FolderLock> lock;
    std::unique_ptr<PreferenceDatabase> database;
    bool failing = false;  // the last commit failed: say so once, not every frame
    bool refused = false;  // the folder could not be written when opened
};

Store store;

void Commit() {
    if (!store.database || store.pending.Empty()) return;
    std::string message;
    if (!store.database->Commit(store.pending, message)) {
        if (!store.failing) Log::Error("preferences cannot be saved, retrying every frame: {}", message);
        // `pending` is left as it is, so the next call tries these changes again together with
        // newer ones.
        store.failing = true;
        return;
    }
    if (store.failing) Log::Info("preferences are saved again");
    store.failing = false;
    store.pending = {};
}

void Record(std::string_view key, std::optional<PreferenceValue> value) {
    if (!store.database) return;
    // The last change of a key wins: setting 1 and then 2 leaves one entry holding 2, and a
    // deletion replaces either.
    store.pending.keys.insert_or_assign(std::string(key), std::move(value));
}

// The folder cannot be written: the game plays on from what the file holds, kept in memory only.
Preferences::OpenResult PlayOnUnsaved(const std::string& file, const std::string& message) {
    store.refused = true;
    auto saved = PreferenceDatabase::ReadOnly(file);
    Log::Error("{}; preferences are kept in memory only{}", message, saved ? ", from the saved ones" : "");
    if (saved) store.values = std::move(*saved);
    return Preferences::OpenResult::Unwritable;
}

}  // namespace

Preferences::OpenResult Preferences::Open(const std::string& folder) {
    Close();
    const std::string file = (std::filesystem::path(folder) / kFileName).string();
    FolderLock::Failure failure;
    std::string message;
    store.lock = FolderLock::Take(folder, failure, message);
    if (!store.lock) {
        if (failure != FolderLock::Failure::InUse) return PlayOnUnsaved(file, message);
        Log::Error("{}; preferences are kept in memory only", message);
        return OpenResult::InUse;
    }
    store.database = PreferenceDatabase::Open(file, message);
    if (!store.database) {
        // Nothing will be written from here on, so the folder is not kept locked while the game
        // plays from memory.
        store.lock.reset();
        return PlayOnUnsaved(file, message);
    }
    if (!message.empty()) Log::Error(message);
    store.values = store.database->LoadAll();
    return OpenResult::Opened;
}

void Preferences::Close() {
    Commit();
    store.database.reset();  // the file closes before the folder is let go
    // Assignment replaces the members in declaration order, the lock before the database, which is
    // why the database has to be reset first.
    store = Store();
}

bool Preferences::IsOpen() {
    return store.database != nullptr;
}

Preferences::SaveState Preferences::State() {
    // A failed commit leaves the database open, so the flags are tested before it. A folder in use
    // by another game sets neither flag and reads as InMemory.
    if (store.refused || store.failing) return SaveState::Failing;
    return store.database ? SaveState::Saving : SaveState::InMemory;
}

void Preferences::Install() {
    Engine::RemoveStep(kCommitStep);
    Engine::AddStep(Phase::Commit, kCommitStep, Commit);
}

bool Preferences::HasKey(std::string_view key) {
    return store.values.find(key) != store.values.end();
}

void Preferences::Delete(std::string_view key) {
    const auto found = store.values.find(key);
    if (found == store.values.end()) return;
    store.values.erase(found);
    Record(key, std::nullopt);
}

void Preferences::DeleteAll() {
    store.values.clear();
    if (!store.database) return;
    // Earlier changes no longer matter once every key goes. Setting a, deleting all and setting b
    // leaves clearAll with b alone, which is applied after the clearing.
    store.pending = {};
    store.pending.clearAll = true;
}

void Preferences::Flush() {
    Commit();
}

std::optional<PreferenceValue> Preferences::Find(std::string_view key) {
    const auto found = store.values.find(key);
    if (found == store.values.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> Preferences::Keys() {
    std::vector<std::string> keys;
    keys.reserve(store.values.size());
    for (const auto& entry : store.values) keys.push_back(entry.first);
    return keys;
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    // Recorded first, from a copy, because the next line moves the value away.
    Record(key, value);
    store.values.insert_or_assign(std::string(key), std::move(value));
}

const PreferenceValue* Preferences::Lookup(std::string_view key, size_t typeIndex) {
    const auto found = store.values.find(key);
    if (found == store.values.end()) return nullptr;
    // Types are not converted: an int (index 0) asked for as a long (index 2) ends in the warning
    // below. The pointer leads into the map, so it must be used before the key is deleted.
    if (found->second.index() == typeIndex) return &found->second;
    Log::Warning("preference \"{}\" is of type {}, not {}: read as the fallback", key,
                 PreferenceValues::TypeName(found->second), PreferenceValues::TypeNameAt(typeIndex));
    return nullptr;
}

}  // namespace engine

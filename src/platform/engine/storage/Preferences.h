#pragma once
// The player's preferences: typed values by string key, kept in the data folder.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PreferenceValue.h"
#include "engine/core/Date.h"

namespace engine {

// A key-value store of int, float, long, bool and string values. Reads and writes act on memory
// at once; every write of a frame reaches the file in one transaction at the frame's commit (or
// at Flush), so that a crash never keeps half of a frame's writes. A key keeps its type: reading
// it as another type gives the fallback and a warning. Until opened, values live in memory only.
class Preferences {
public:
    enum class OpenResult { Opened, InUse, Unwritable };
    // Whether the values reach the data folder: `InMemory` before any Open, `Saving` while every
    // commit goes through, `Failing` when the folder was refused as unwritable or the last commit
    // failed (a full disk, a folder turned read-only). A failing commit is retried every frame and
    // leaves the file as the last one that went through.
    enum class SaveState { InMemory, Saving, Failing };

    // Takes the data folder for this process and loads its preferences. A damaged file is moved
    // aside and a fresh one made. Refused, with a logged error, when another game holds the
    // folder or it cannot be written; the game then runs on values in memory, starting from those
    // of a file it can still read when the folder cannot be written.
    static OpenResult Open(const std::string& folder);
    // Writes what is pending and lets the folder go.
    static void Close();
    static bool IsOpen();
    static SaveState State();
    // Commits each frame's writes in the engine's commit phase.
    static void Install();

    static void SetInt(std::string_view key, int32_t value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetLong(std::string_view key, int64_t value) { Set(key, value); }
    static void SetBool(std::string_view key, bool value) { Set(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    static int32_t GetInt(std::string_view key, int32_t fallback = 0) { return Get(key, fallback); }
    static float GetFloat(std::string_view key, float fallback = 0) { return Get(key, fallback); }
    static int64_t GetLong(std::string_view key, int64_t fallback = 0) { return Get(key, fallback); }
    static bool GetBool(std::string_view key, bool fallback = false) { return Get(key, fallback); }
    static std::string GetString(std::string_view key, std::string_view fallback = {}) {
        return Get(key, std::string(fallback));
    }

    // A date is kept as a long in its 64-bit form; a missing key reads as year 1.
    static void SetDate(std::string_view key, Date date) { SetLong(key, date.ToBinary()); }
    static Date GetDate(std::string_view key) { return Date::FromBinary(GetLong(key)); }
    // A value of any type: the driver's set-pref.
    static void SetValue(std::string_view key, PreferenceValue value) { Set(key, std::move(value)); }

    static bool HasKey(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();
    // Commits the pending writes now.
    static void Flush();

    // A key's value whatever its type, and every key in order: for the driver and the developer panel.
    static std::optional<PreferenceValue> Find(std::string_view key);
    static std::vector<std::string> Keys();

private:
    static void Set(std::string_view key, PreferenceValue value);
    template <class T>
    static T Get(std::string_view key, T fallback) {
        const PreferenceValue* value = Lookup(key, PreferenceValue(fallback).index());
        return value ? std::get<T>(*value) : fallback;
    }
    // The value of a key when it holds the given type; warns when it holds another.
    static const PreferenceValue* Lookup(std::string_view key, size_t typeIndex);
};

}  // namespace engine

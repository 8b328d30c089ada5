#include "PreferenceDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "DiskFaults.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};
constexpr int kMaxMoveAttempts = 100;

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// A failure of SQLite with its code, so that damage can be told from a folder that cannot be written.
struct SqlFailure {
    int code = SQLITE_OK;
    std::string message;
    bool Damaged() const {
        const int primary = code & 0xFF;
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
    }
};

void Check(sqlite3* db, int code) {
    if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW) throw SqlFailure{code, sqlite3_errmsg(db)};
}

void Execute(sqlite3* db, const char* sql) {
    Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    Check(db, sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr));
    return Statement(raw);
}

void RunQuickCheck(sqlite3* db) {
    Statement check = Prepare(db, "PRAGMA quick_check");
    Check(db, sqlite3_step(check.get()));
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict && std::string_view(verdict) == "ok") return;
    // The first finding is enough to say what is wrong; the full list runs to a line per page.
    std::string_view finding = verdict ? verdict : "";
    if (finding.starts_with("*** ")) finding.remove_prefix(std::min(finding.size(), finding.find('\n') + 1));
    finding = finding.substr(0, finding.find('\n'));
    throw SqlFailure{SQLITE_CORRUPT, fmt::format("damaged: {}", finding)};
}

std::string TimeStamp() {
    const Date now = Clock::UtcNow();
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(),
                       now.Second());
}

// Renames the file and its journal files to a free name with a time stamp; the new name, or
// empty when nothing could be renamed.
std::string MoveAside(const std::string& file) {
    const std::string stem = file + ".damaged-" + TimeStamp();
    std::error_code error;
    for (int attempt = 1; attempt <= kMaxMoveAttempts; ++attempt) {
        std::string target = attempt == 1 ? stem : fmt::format("{}-{}", stem, attempt);
        if (fs::exists(target, error)) continue;
        fs::rename(file, target, error);
        if (error) return {};
        for (const char* suffix : kCompanionSuffixes)
            if (fs::exists(file + suffix, error)) fs::rename(file + suffix, target + suffix, error);
        return target;
    }
    return {};
}

std::optional<PreferenceValue> ReadValue(sqlite3_stmt* row, int type) {
    constexpr int kValueColumn = 2;
    const int64_t number = sqlite3_column_int64(row, kValueColumn);
    switch (type) {
        case 0:
            if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
                return std::nullopt;
            return PreferenceValue(static_cast<int32_t>(number));
        case 1:
            // SQLite keeps a NaN as NULL.
            if (sqlite3_column_type(row, kValueColumn) == SQLITE_NULL)
                return PreferenceValue(std::numeric_limits<float>::quiet_NaN());
            return PreferenceValue(static_cast<float>(sqlite3_column_double(row, kValueColumn)));
        case 2: return PreferenceValue(number);
        case 3: return PreferenceValue(number != 0);
        case 4: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, kValueColumn));
            return PreferenceValue(std::string(text ? text : "", size_t(sqlite3_column_bytes(row, kValueColumn))));
        }
        default: return std::nullopt;
    }
}

void BindValue(sqlite3* db, sqlite3_stmt* statement, const PreferenceValue& value) {
    constexpr int kTypeParameter = 2, kValueParameter = 3;
    Check(db, sqlite3_bind_int(statement, kTypeParameter, int(value.index())));
    std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::string>)
                Check(db, sqlite3_bind_text(statement, kValueParameter, held.data(), int(held.size()), SQLITE_STATIC));
            else if constexpr (std::is_same_v<T, float>)
                Check(db, sqlite3_bind_double(statement, kValueParameter, double(held)));
            else
                Check(db, sqlite3_bind_int64(statement, kValueParameter, int64_t(held)));
        },
        value);
}

// The file as an SQLite address that opens it as immutable.
std::string ImmutableUri(const std::string& file) {
    std::string uri = "file:";
    for (const char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri + "?immutable=1";
}

void RunOnce(sqlite3* db, sqlite3_stmt* statement) {
    Check(db, sqlite3_step(statement));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

}  // namespace

struct PreferenceDatabase::Connection {
    Database db;
    Statement select, upsert, remove, clear;

    // Opens a file for reading only, as it stands; throws an SqlFailure. An immutable file is
    // read without its journal files, which a file closed cleanly no longer has, and without
    // the locks that a read-only folder cannot hold.
    struct ForReading {
        bool immutable = false;
    };
    Connection(const std::string& file, ForReading reading) {
        sqlite3* raw = nullptr;
        const std::string name = reading.immutable ? ImmutableUri(file) : file;
        const int flags = SQLITE_OPEN_READONLY | (reading.immutable ? SQLITE_OPEN_URI : 0);
        const int code = sqlite3_open_v2(name.c_str(), &raw, flags, DiskFaults::FileSystemName());
        db.reset(raw);
        if (code != SQLITE_OK) throw SqlFailure{code, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code)};
        select = Prepare(db.get(), "SELECT key, type, value FROM preferences");
    }

    // Opens the file and readies it for use; throws an SqlFailure.
    explicit Connection(const std::string& file) {
        sqlite3* raw = nullptr;
        const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                         DiskFaults::FileSystemName());
        db.reset(raw);
        if (code != SQLITE_OK) throw SqlFailure{code, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code)};
        sqlite3_extended_result_codes(db.get(), 1);
        // SQLite opens a file it may not write for reading only, which would fail at the first commit.
        if (sqlite3_db_readonly(db.get(), "main") == 1) throw SqlFailure{SQLITE_READONLY, "it may not be written"};
        Execute(db.get(), "PRAGMA journal_mode=WAL");
        // A commit writes the log and returns; the log reaches the disk at each checkpoint. A
        // killed process loses nothing that was committed (the system holds what it wrote), a
        // power cut at most the commits since the last checkpoint, and never the file's order.
        Execute(db.get(), "PRAGMA synchronous=NORMAL");
        RunQuickCheck(db.get());
        Execute(db.get(), kSchema);
        select = Prepare(db.get(), "SELECT key, type, value FROM preferences");
        upsert = Prepare(db.get(), "INSERT OR REPLACE INTO preferences(key, type, value) VALUES(?1, ?2, ?3)");
        remove = Prepare(db.get(), "DELETE FROM preferences WHERE key = ?1");
        clear = Prepare(db.get(), "DELETE FROM preferences");
    }
};

PreferenceDatabase::PreferenceDatabase(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

PreferenceDatabase::~PreferenceDatabase() = default;

std::unique_ptr<PreferenceDatabase> PreferenceDatabase::Open(const std::string& file, std::string& message) {
    message.clear();
    try {
        return std::unique_ptr<PreferenceDatabase>(new PreferenceDatabase(std::make_unique<Connection>(file)));
    } catch (const SqlFailure& failure) {
        if (!failure.Damaged()) {
            message = fmt::format("the preferences file {} cannot be opened: {}", file, failure.message);
            return nullptr;
        }
        const std::string aside = MoveAside(file);
        if (aside.empty()) {
            message = fmt::format("the preferences file {} cannot be read ({}) nor moved aside", file, failure.message);
            return nullptr;
        }
        message = fmt::format(
            "the preferences file {} cannot be read ({}); it is kept as {} and the game starts "
            "with fresh preferences",
            file, failure.message, aside);
    }
    try {
        return std::unique_ptr<PreferenceDatabase>(new PreferenceDatabase(std::make_unique<Connection>(file)));
    } catch (const SqlFailure& failure) {
        message += fmt::format("; the fresh file cannot be made either: {}", failure.message);
        return nullptr;
    }
}

std::optional<PreferenceMap> PreferenceDatabase::ReadOnly(const std::string& file) {
    std::error_code error;
    if (!fs::exists(file, error)) return std::nullopt;
    // With its write-ahead log the file is read as it was last committed; without one, a file
    // in write-ahead-log mode opens only as immutable.
    for (const bool immutable : {false, true}) {
        try {
            Connection connection(file, Connection::ForReading{immutable});
            return LoadAll(connection);
        } catch (const SqlFailure& failure) {
            if (immutable) Log::Warning("the preferences file {} cannot be read either: {}", file, failure.message);
        }
    }
    return std::nullopt;
}

PreferenceMap PreferenceDatabase::LoadAll() {
    return LoadAll(*connection_);
}

PreferenceMap PreferenceDatabase::LoadAll(Connection& connection) {
    PreferenceMap values;
    sqlite3_stmt* row = connection.select.get();
    int code;
    while ((code = sqlite3_step(row)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        const int type = sqlite3_column_int(row, 1);
        auto value = ReadValue(row, type);
        if (!key || !value) {
            Log::Warning("preference \"{}\" has an unreadable value of type {}: skipped", key ? key : "", type);
            continue;
        }
        values.insert_or_assign(key, std::move(*value));
    }
    if (code != SQLITE_DONE) Log::Error("reading preferences stopped early: {}", sqlite3_errmsg(connection.db.get()));
    sqlite3_reset(row);
    return values;
}

bool PreferenceDatabase::Commit(const PreferenceChanges& changes, std::string& message) {
    sqlite3* db = connection_->db.get();
    try {
        Execute(db, "BEGIN IMMEDIATE");
        if (changes.clearAll) RunOnce(db, connection_->clear.get());
        for (const auto& [key, value] : changes.keys) {
            sqlite3_stmt* statement = value ? connection_->upsert.get() : connection_->remove.get();
            Check(db, sqlite3_bind_text(statement, 1, key.data(), int(key.size()), SQLITE_STATIC));
            if (value) BindValue(db, statement, *value);
            RunOnce(db, statement);
        }
        Execute(db, "COMMIT");
        return true;
    } catch (const SqlFailure& failure) {
        sqlite3_reset(connection_->upsert.get());
        sqlite3_reset(connection_->remove.get());
        sqlite3_reset(connection_->clear.get());
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        message = failure.message;
        return false;
    }
}

}  // namespace engine

/*
 * Keeps accounts, users, sign-in data and a tree of JSON values in one SQLite file. Public calls
 * take the connection from Open and pass a body to Guarded, which turns failures into a plain
 * return value and a log line; bodies with more than one statement run inside Transaction. The
 * helpers that take a Connection start no transaction of their own, so several can share one. The
 * tree is stored as leaves: SetNode splits JSON into rows through Flatten, and ReadNode joins rows
 * back into JSON.
 */
#include "CloudBackend.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Log.h"
#include "services/DatabaseService.h"

namespace local {

namespace {

using Json = nlohmann::json;
using services::Network;

// How long a statement waits for a lock held elsewhere before it fails.
constexpr int kBusyMilliseconds = 5000;

// Runs at each opening, hence the IF EXISTS forms. `nodes` has one row per leaf, with the paths
// one and two steps up beside it: the value 120 at "games/g1/score" has parent "games/g1", grand
// "games", name "score" and num 120. The index starts with grand and name, so Query and Numbers
// get their rows already sorted by num and then parent.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts(network INTEGER NOT NULL, id TEXT NOT NULL, name TEXT NOT NULL,
    picture INTEGER NOT NULL, token TEXT NOT NULL UNIQUE, PRIMARY KEY(network, id));
CREATE TABLE IF NOT EXISTS users(uid TEXT PRIMARY KEY);
CREATE TABLE IF NOT EXISTS identities(provider TEXT NOT NULL, id TEXT NOT NULL, uid TEXT NOT NULL,
    position INTEGER NOT NULL, PRIMARY KEY(provider, id));
CREATE INDEX IF NOT EXISTS identities_of_user ON identities(uid, position);
CREATE TABLE IF NOT EXISTS nodes(path TEXT PRIMARY KEY, parent TEXT NOT NULL, grand TEXT NOT NULL,
    name TEXT NOT NULL, num REAL, value TEXT NOT NULL);
DROP INDEX IF EXISTS nodes_by_child;
CREATE INDEX IF NOT EXISTS nodes_by_child_order ON nodes(grand, name, num, parent);
CREATE TABLE IF NOT EXISTS profiles(uid TEXT PRIMARY KEY, display_name TEXT NOT NULL, photo_url TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS passwords(email TEXT PRIMARY KEY, uid TEXT NOT NULL UNIQUE, salt TEXT NOT NULL,
    key TEXT NOT NULL, iterations INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS id_tokens(digest TEXT PRIMARY KEY, uid TEXT NOT NULL, expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS password_resets(digest TEXT PRIMARY KEY, email TEXT NOT NULL, expires INTEGER NOT NULL);
)";

struct Failure {
    std::string message;
};

std::string RandomText(std::string_view alphabet, int length) {
    static std::random_device device;
    // The bounds are inclusive, hence the minus one. With an empty alphabet it would wrap round to
    // a huge number, so callers must pass at least one character.
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (int i = 0; i < length; ++i) text += alphabet[pick(device)];
    return text;
}

bool IsValidPath(std::string_view path) {
    // An empty path has no keys and is refused, so the root of the tree cannot be read, replaced
    // or removed as a node.
    const auto keys = CloudBackend::KeysOf(path);
    return !keys.empty() && std::ranges::all_of(keys, services::DatabaseService::IsValidKey);
}

// Gives "a/b" for "a/b/c" and an empty text for the single key "a", which is what ends the walk
// upwards in SetNode.
std::string ParentOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::string LastKey(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// One future row of `nodes`. `value` is the JSON text that reading gives back, while `number` is
// set for JSON numbers only and serves sorting. So 9007199254740993 reads back exactly, though its
// `number` is rounded to fit a double.
struct Leaf {
    std::string path;
    std::string value;
    std::optional<double> number;
};

// The tree below a value, as leaves. Arrays are objects keyed by their indexes; nulls and empty
// objects leave nothing.
void Flatten(const Json& value, const std::string& path, std::vector<Leaf>& leaves) {
    if (value.is_null()) return;
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) {
            // SetNode flattens before it opens its transaction, so a bad key deep in the value
            // leaves the stored tree as it was.
            if (!services::DatabaseService::IsValidKey(key)) throw Failure{"the key \"" + key + "\" is not allowed"};
            Flatten(child, fmt::format("{}/{}", path, key), leaves);
        }
        return;
    }
    if (value.is_array()) {
        // Gaps stay gaps: [5, null, 7] leaves rows for "0" and "2", which ReadNode later joins
        // into an object, since the keys no longer count up without a break.
        for (size_t i = 0; i < value.size(); ++i) Flatten(value[i], path + "/" + std::to_string(i), leaves);
        return;
    }
    std::optional<double> number;
    if (value.is_number()) number = value.get<double>();
    leaves.push_back({path, value.dump(), number});
}

// Numeric keys sort as numbers, so that "10" follows "9" when a tree is rebuilt.
struct KeyOrder {
    bool operator()(const std::string& a, const std::string& b) const {
        const bool aNumber = !a.empty() && std::ranges::all_of(a, ::isdigit);
        const bool bNumber = !b.empty() && std::ranges::all_of(b, ::isdigit);
        if (aNumber && bNumber && a.size() != b.size()) return a.size() < b.size();
        return a < b;
    }
};

}  // namespace

// Owns the database handle; copying is off because two owners would close the same one. Statements
// must be gone before it is, as sqlite3_close refuses while one is not finalized.
struct CloudBackend::Connection {
    sqlite3* db = nullptr;

    explicit Connection(const std::string& file) {
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
            sqlite3_close(db);
            throw Failure{message};
        }
        // Set first, so that the schema statements also wait for a lock instead of failing at
        // once.
        sqlite3_busy_timeout(db, kBusyMilliseconds);
        // With a write-ahead log, readers go on while one connection writes. FULL syncs that log
        // at each commit, so that a committed change outlasts a power cut.
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=FULL");
        Execute(kSchema);
    }
    ~Connection() { sqlite3_close(db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Execute(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return;
        // SQLite allocated the error text, so it is copied before being released; freeing a null
        // pointer does nothing.
        std::string message = error ? error : sqlite3_errmsg(db);
        sqlite3_free(error);
        throw Failure{message};
    }

    // One statement with its bound texts and numbers; rows through Step.
    class Statement {
    public:
        Statement(sqlite3* db, const char* sql) : db_(db) {
            if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) throw Failure{sqlite3_errmsg(db)};
        }
        ~Statement() { sqlite3_finalize(statement_); }
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        Statement& Bind(int at, std::string_view text) {
            // SQLITE_TRANSIENT makes SQLite copy the text, so callers may bind temporaries such as
            // the result of ParentOf. Parameters count from 1, while the columns read below count
            // from 0.
            sqlite3_bind_text(statement_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            return *this;
        }
        Statement& Bind(int at, int64_t number) {
            sqlite3_bind_int64(statement_, at, number);
            return *this;
        }
        Statement& Bind(int at, std::optional<double> number) {
            if (number)
                sqlite3_bind_double(statement_, at, *number);
            else
                sqlite3_bind_null(statement_, at);
            return *this;
        }
        // True with a row ready to read, false at the end; other results, such as a lock timeout
        // or a broken constraint, are thrown.
        bool Step() {
            const int code = sqlite3_step(statement_);
            if (code == SQLITE_ROW) return true;
            if (code == SQLITE_DONE) return false;
            throw Failure{sqlite3_errmsg(db_)};
        }
        void Run() {
            while (Step()) {
            }
        }
        std::string Text(int column) const {
            // The memory belongs to SQLite and lasts only until the next step, so the text is
            // copied. A NULL column gives a null pointer and reads as empty text.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
            return text ? text : "";
        }
        int64_t Number(int column) const { return sqlite3_column_int64(statement_, column); }
        double Real(int column) const { return sqlite3_column_double(statement_, column); }

    private:
        sqlite3* db_;
        sqlite3_stmt* statement_ = nullptr;
    };

    // Runs the body in one transaction; a write transaction takes the file's lock at once.
    template <class Body>
    auto Transaction(bool writes, Body body) {
        // SQLite does not nest BEGIN, so a body must not call Transaction again. Taking the write
        // lock up front means that what a body reads stays true until it writes, so a check such
        // as OwnerOf still holds for the insert that follows.
        Execute(writes ? "BEGIN IMMEDIATE" : "BEGIN");
        try {
            // Only an exception rolls back. A body that returns false or nothing still commits, so
            // it must refuse before its first write or mean to keep what it wrote.
            auto result = body();
            Execute("COMMIT");
            return result;
        } catch (...) {
            // Called directly and not through Execute, so that a failing rollback cannot replace
            // the exception on its way up.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    // Counts the rows of the latest insert, update or delete, so it has to be read before the next
    // one runs.
    int Changes() const { return sqlite3_changes(db); }
};

// Splits at the slashes: "a/b/c" gives a, b and c. The keys are views into `path`, good only as
// long as its text lives.
std::vector<std::string_view> CloudBackend::KeysOf(std::string_view path) {
    std::vector<std::string_view> keys;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        keys.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return keys;
}

CloudBackend::CloudBackend(const std::string& cloudFolder)
    : file_((std::filesystem::path(cloudFolder) / kFileName).string()) {}

CloudBackend::~CloudBackend() = default;

// Opens the file on first use and keeps the connection. After a failure connection_ stays empty,
// so the next call tries again; this one gets null, which Guarded accepts.
CloudBackend::Connection* CloudBackend::Open() {
    if (connection_) return connection_.get();
    try {
        connection_ = std::make_unique<Connection>(file_);
    } catch (const Failure& failure) {
        engine::Log::Error("CloudBackend: {} cannot be opened: {}", file_, failure.message);
    }
    return connection_.get();
}

namespace {

// Runs an operation on the file, turning any failure into `failed` with a log line.
template <class Body, class Result>
Result Guarded(CloudBackend::Connection* connection, std::string_view what, Result failed, Body body) {
    // Open has logged the reason already. `failed` is often a normal answer too, such as false or
    // an empty list, and then only the log tells the two apart.
    if (!connection) return failed;
    try {
        return body(*connection);
    } catch (const Failure& failure) {
        engine::Log::Error("CloudBackend: {} failed: {}", what, failure.message);
    } catch (const Json::exception& error) {
        engine::Log::Error("CloudBackend: {} failed: {}", what, error.what());
    }
    return failed;
}

services::NetworkAccount AccountOfRow(const CloudBackend::Connection::Statement& row) {
    // Reads by position, so a query whose rows come here must select id, name, picture and token
    // in that order.
    return {row.Text(0), row.Text(1), static_cast<int>(row.Number(2)), row.Text(3)};
}

}  // namespace

std::vector<services::NetworkAccount> CloudBackend::Accounts(Network network) {
    return Guarded(Open(), "listing accounts", std::vector<services::NetworkAccount>{}, [&](Connection& c) {
        Connection::Statement rows(c.db,
                                   "SELECT id, name, picture, token FROM accounts WHERE network = ?1 ORDER BY rowid");
        rows.Bind(1, static_cast<int64_t>(network));
        std::vector<services::NetworkAccount> accounts;
        while (rows.Step()) accounts.push_back(AccountOfRow(rows));
        return accounts;
    });
}

std::optional<services::NetworkAccount> CloudBackend::Account(Network network, std::string_view id) {
    return Guarded(Open(), "reading an account", std::optional<services::NetworkAccount>{}, [&](Connection& c) {
        Connection::Statement row(c.db, "SELECT id, name, picture, token FROM accounts WHERE network = ?1 AND id = ?2");
        row.Bind(1, static_cast<int64_t>(network)).Bind(2, id);
        return row.Step() ? std::optional(AccountOfRow(row)) : std::nullopt;
    });
}

std::optional<services::NetworkAccount> CloudBackend::AddAccount(Network network, std::string_view name, int picture) {
    return Guarded(Open(), "making an account", std::optional<services::NetworkAccount>{}, [&](Connection& c) {
        // The table's keys cover both random texts: an id repeated within the network, or a
        // repeated token, breaks a constraint, and the call gives nothing instead of replacing an
        // account.
        services::NetworkAccount account{RandomText("0123456789", 15), std::string(name), picture,
                                         RandomText("0123456789abcdef", 40)};
        Connection::Statement insert(
            c.db, "INSERT INTO accounts(network, id, name, picture, token) VALUES(?1, ?2, ?3, ?4, ?5)");
        insert.Bind(1, static_cast<int64_t>(network)).Bind(2, account.id).Bind(3, account.name);
        insert.Bind(4, static_cast<int64_t>(picture)).Bind(5, account.token).Run();
        return std::optional(account);
    });
}

std::optional<services::NetworkAccount> CloudBackend::AccountOfToken(Network network, std::string_view token) {
    if (token.empty()) return std::nullopt;
    return Guarded(Open(), "checking a token", std::optional<services::NetworkAccount>{}, [&](Connection& c) {
        Connection::Statement row(c.db,
                                  "SELECT id, name, picture, token FROM accounts WHERE network = ?1 AND token = ?2");
        row.Bind(1, static_cast<int64_t>(network)).Bind(2, token);
        return row.Step() ? std::optional(AccountOfRow(row)) : std::nullopt;
    });
}

namespace {

std::optional<services::AuthUser> ReadUser(CloudBackend::Connection& c, std::string_view uid) {
    // The users table alone decides whether a user exists, so one without identities, as
    // AddAnonymousUser makes, is found with an empty list. A missing profile row just leaves the
    // name and photo unset.
    CloudBackend::Connection::Statement user(c.db, "SELECT uid FROM users WHERE uid = ?1");
    if (!user.Bind(1, uid).Step()) return std::nullopt;
    services::AuthUser found{std::string(uid), {}};
    CloudBackend::Connection::Statement rows(c.db,
                                             "SELECT provider, id FROM identities WHERE uid = ?1 ORDER BY position");
    rows.Bind(1, uid);
    while (rows.Step()) found.identities.push_back({rows.Text(0), rows.Text(1)});
    CloudBackend::Connection::Statement profile(c.db, "SELECT display_name, photo_url FROM profiles WHERE uid = ?1");
    if (profile.Bind(1, uid).Step()) {
        found.displayName = profile.Text(0);
        found.photoUrl = profile.Text(1);
    }
    return found;
}

std::optional<std::string> OwnerOf(CloudBackend::Connection& c, const services::Identity& identity) {
    CloudBackend::Connection::Statement row(c.db, "SELECT uid FROM identities WHERE provider = ?1 AND id = ?2");
    row.Bind(1, identity.provider).Bind(2, identity.id);
    return row.Step() ? std::optional(row.Text(0)) : std::nullopt;
}

std::string InsertUser(CloudBackend::Connection& c) {
    std::string uid = RandomText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 28);
    CloudBackend::Connection::Statement(c.db, "INSERT INTO users(uid) VALUES(?1)").Bind(1, uid).Run();
    return uid;
}

// Puts the identity after the user's others: the highest position plus one, or 1 for the first.
// With positions 1 and 3 left after an unlinking, the next is 4. An identity already in the table
// breaks the primary key, so callers ask OwnerOf first.
void InsertIdentity(CloudBackend::Connection& c, std::string_view uid, const services::Identity& identity) {
    CloudBackend::Connection::Statement insert(
        c.db,
        "INSERT INTO identities(provider, id, uid, position) "
        "VALUES(?1, ?2, ?3, (SELECT COALESCE(MAX(position), 0) + 1 FROM identities WHERE uid = ?3))");
    insert.Bind(1, identity.provider).Bind(2, identity.id).Bind(3, uid).Run();
}

}  // namespace

std::optional<services::AuthUser> CloudBackend::User(std::string_view uid) {
    return Guarded(Open(), "reading a user", std::optional<services::AuthUser>{},
                   [&](Connection& c) { return c.Transaction(false, [&] { return ReadUser(c, uid); }); });
}

std::optional<services::AuthUser> CloudBackend::UserOfIdentity(const services::Identity& identity) {
    return Guarded(Open(), "signing in", std::optional<services::AuthUser>{}, [&](Connection& c) {
        // Looking up and creating share one write transaction; otherwise two programs signing in
        // with the same new identity could both find no owner and each try to make a user.
        return c.Transaction(true, [&] {
            if (auto owner = OwnerOf(c, identity)) return ReadUser(c, *owner);
            const std::string uid = InsertUser(c);
            InsertIdentity(c, uid, identity);
            return ReadUser(c, uid);
        });
    });
}

bool CloudBackend::AddIdentity(std::string_view uid, const services::Identity& identity) {
    return Guarded(Open(), "linking an identity", false, [&](Connection& c) {
        return c.Transaction(true, [&] {
            // Linking again what the user already has counts as success; an identity of another
            // user is not moved.
            if (auto owner = OwnerOf(c, identity)) return *owner == uid;
            if (!ReadUser(c, uid)) return false;
            InsertIdentity(c, uid, identity);
            return true;
        });
    });
}

bool CloudBackend::RemoveIdentity(std::string_view uid, std::string_view provider) {
    return Guarded(Open(), "unlinking an identity", false, [&](Connection& c) {
        Connection::Statement remove(c.db, "DELETE FROM identities WHERE uid = ?1 AND provider = ?2");
        remove.Bind(1, uid).Bind(2, provider).Run();
        return c.Changes() > 0;
    });
}

namespace {

// Rows of the node and below: the node's own leaf, then the leaves in its key range ("/" is
// followed by "0" in byte order).
std::optional<std::string> ReadNode(CloudBackend::Connection& c, std::string_view path) {
    // In SQLite || joins text and binds tighter than the comparisons. For "a" the range runs from
    // "a/" up to "a0", which takes in "a/b" and "a/b/c" but neither "a-b" nor "ab", so one query
    // covers all depths.
    CloudBackend::Connection::Statement rows(
        c.db, "SELECT path, value FROM nodes WHERE path = ?1 OR (path > ?1 || '/' AND path < ?1 || '0')");
    rows.Bind(1, path);
    std::optional<Json> own;
    bool any = false;
    // Built as nested ordered maps first, so that numeric keys keep their order and arrays come
    // back as arrays.
    struct Tree {
        std::map<std::string, Tree, KeyOrder> children;
        std::optional<Json> value;
    } tree;
    while (rows.Step()) {
        any = true;
        const std::string at = rows.Text(0);
        Json value = Json::parse(rows.Text(1));
        if (at.size() == path.size()) {
            own = std::move(value);
            continue;
        }
        Tree* node = &tree;
        // Skips the node's own path and the slash after it, then makes missing branches on the way
        // down: reading "a" with a row at "a/b/c" fills b, then c.
        for (auto key : CloudBackend::KeysOf(std::string_view(at).substr(path.size() + 1)))
            node = &node->children[std::string(key)];
        node->value = std::move(value);
    }
    if (!any) return std::nullopt;
    // A node with a row of its own is a leaf. SetNode clears the rows above and below what it
    // writes, so a leaf has no tree to merge with.
    if (own) return own->dump();
    std::function<Json(const Tree&)> build = [&](const Tree& node) -> Json {
        if (node.value) return *node.value;
        // A branch counts as an array when its keys are exactly 0, 1, 2 and so on. Only the keys
        // are looked at, so an object stored as {"0": 1, "1": 2} comes back as [1, 2]. KeyOrder
        // puts "10" after "9", without which a list of eleven items would fail this test.
        bool indexed = true;
        size_t index = 0;
        for (const auto& [key, child] : node.children) indexed = indexed && key == std::to_string(index++);
        Json result = indexed ? Json::array() : Json::object();
        for (const auto& [key, child] : node.children) {
            if (indexed)
                result.push_back(build(child));
            else
                result[key] = build(child);
        }
        return result;
    };
    return build(tree).dump();
}

}  // namespace

std::optional<std::optional<std::string>> CloudBackend::GetNode(std::string_view path) {
    // The outer optional is empty for a bad path or a failed read, the inner one when the node
    // does not exist. Wrapping ReadNode's result in std::optional adds no layer of its own; the
    // outer one comes from the conversion to Guarded's result type.
    if (!IsValidPath(path)) return std::nullopt;
    return Guarded(Open(), "reading a node", std::optional<std::optional<std::string>>{}, [&](Connection& c) {
        return c.Transaction(false, [&] { return std::optional(ReadNode(c, path)); });
    });
}

bool CloudBackend::SetNode(std::string_view path, std::string_view json) {
    if (!IsValidPath(path)) return false;
    return Guarded(Open(), "writing a node", false, [&](Connection& c) {
        // Parsing and flattening come before the transaction, so malformed JSON fails with nothing
        // deleted, and the write lock is held for less time.
        std::vector<Leaf> leaves;
        Flatten(Json::parse(json), std::string(path), leaves);
        return c.Transaction(true, [&] {
            Connection::Statement remove(
                c.db, "DELETE FROM nodes WHERE path = ?1 OR (path > ?1 || '/' AND path < ?1 || '0')");
            // The old subtree goes first, or keys absent from the new value would live on. Null or
            // an empty object gives no leaves to insert, so writing one amounts to a removal.
            remove.Bind(1, path).Run();
            // A value higher up the path gives way to the object that now holds this node.
            for (std::string above = ParentOf(path); !above.empty(); above = ParentOf(above))
                Connection::Statement(c.db, "DELETE FROM nodes WHERE path = ?1").Bind(1, above).Run();
            for (const Leaf& leaf : leaves) {
                const std::string parent = ParentOf(leaf.path);
                Connection::Statement row(
                    c.db, "INSERT INTO nodes(path, parent, grand, name, num, value) VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
                row.Bind(1, leaf.path).Bind(2, parent).Bind(3, ParentOf(parent)).Bind(4, LastKey(leaf.path));
                row.Bind(5, leaf.number).Bind(6, leaf.value).Run();
            }
            return true;
        });
    });
}

std::optional<bool> CloudBackend::RemoveNode(std::string_view path) {
    // An empty result means a bad path or a failure, and false that there was nothing to remove.
    if (!IsValidPath(path)) return std::nullopt;
    return Guarded(Open(), "removing a node", std::optional<bool>{}, [&](Connection& c) {
        return c.Transaction(true, [&] {
            Connection::Statement remove(
                c.db, "DELETE FROM nodes WHERE path = ?1 OR (path > ?1 || '/' AND path < ?1 || '0')");
            remove.Bind(1, path).Run();
            return std::optional(c.Changes() > 0);
        });
    });
}

std::optional<std::vector<std::pair<std::string, std::string>>> CloudBackend::Query(std::string_view path,
                                                                                    std::string_view child, int limit) {
    using Rows = std::vector<std::pair<std::string, std::string>>;
    // SQLite takes a negative LIMIT as no limit, so it is refused here; 0 is allowed and gives an
    // empty list.
    if (!IsValidPath(path) || !services::DatabaseService::IsValidKey(child) || limit < 0) return std::nullopt;
    return Guarded(Open(), "querying", std::optional<Rows>{}, [&](Connection& c) {
        // One read transaction gives the list and the nodes rebuilt from it the same view of the
        // file, even if another program writes meanwhile.
        return c.Transaction(false, [&] {
            // Finds the children of `path` whose `child` is a number, lowest first. For path
            // "games" and child "score", the row "games/g1/score" yields parent "games/g1", and
            // ReadNode rebuilds that whole node, returned under the key "g1". Text, true and false
            // have no num and are left out.
            Connection::Statement rows(c.db,
                                       "SELECT parent FROM nodes WHERE grand = ?1 AND name = ?2 AND num IS NOT NULL "
                                       "ORDER BY num, parent LIMIT ?3");
            rows.Bind(1, path).Bind(2, child).Bind(3, static_cast<int64_t>(limit));
            Rows found;
            while (rows.Step()) {
                const std::string parent = rows.Text(0);
                if (auto json = ReadNode(c, parent)) found.emplace_back(LastKey(parent), std::move(*json));
            }
            return std::optional(found);
        });
    });
}

std::optional<services::AuthUser> CloudBackend::AddAnonymousUser() {
    return Guarded(Open(), "signing in anonymously", std::optional<services::AuthUser>{},
                   [&](Connection& c) { return c.Transaction(true, [&] { return ReadUser(c, InsertUser(c)); }); });
}

namespace {

void InsertPassword(CloudBackend::Connection& c, std::string_view uid, std::string_view email,
                    const PasswordHash& hash) {
    // Two rows belong together: the identity, which OwnerOf and ReadUser look at, and the hash in
    // `passwords`. Callers must hold a write transaction, so that a failure of the second insert
    // takes back the first.
    InsertIdentity(c, uid, {std::string(services::kPasswordProvider), std::string(email)});
    CloudBackend::Connection::Statement insert(
        c.db, "INSERT INTO passwords(email, uid, salt, key, iterations) VALUES(?1, ?2, ?3, ?4, ?5)");
    insert.Bind(1, email).Bind(2, uid).Bind(3, hash.salt).Bind(4, hash.key);
    insert.Bind(5, static_cast<int64_t>(hash.iterations)).Run();
}

bool HasPassword(CloudBackend::Connection& c, std::string_view uid) {
    return CloudBackend::Connection::Statement(c.db, "SELECT 1 FROM passwords WHERE uid = ?1").Bind(1, uid).Step();
}

int64_t SecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::optional<services::AuthUser> CloudBackend::AddPasswordUser(std::string_view email, const PasswordHash& hash) {
    return Guarded(Open(), "making an e-mail user", std::optional<services::AuthUser>{}, [&](Connection& c) {
        return c.Transaction(true, [&]() -> std::optional<services::AuthUser> {
            if (OwnerOf(c, {std::string(services::kPasswordProvider), std::string(email)})) return std::nullopt;
            const std::string uid = InsertUser(c);
            InsertPassword(c, uid, email, hash);
            return ReadUser(c, uid);
        });
    });
}

std::optional<CloudBackend::PasswordLogin> CloudBackend::PasswordOf(std::string_view email) {
    return Guarded(Open(), "reading a password", std::optional<PasswordLogin>{}, [&](Connection& c) {
        Connection::Statement row(c.db, "SELECT uid, salt, key, iterations FROM passwords WHERE email = ?1");
        if (!row.Bind(1, email).Step()) return std::optional<PasswordLogin>{};
        return std::optional(PasswordLogin{row.Text(0), {row.Text(1), row.Text(2), static_cast<int>(row.Number(3))}});
    });
}

bool CloudBackend::AddPassword(std::string_view uid, std::string_view email, const PasswordHash& hash) {
    return Guarded(Open(), "linking an e-mail", false, [&](Connection& c) {
        return c.Transaction(true, [&] {
            if (OwnerOf(c, {std::string(services::kPasswordProvider), std::string(email)})) return false;
            // passwords.uid is unique, so a user has at most one. Asking first gives a quiet false
            // instead of a constraint failure in the log.
            if (!ReadUser(c, uid) || HasPassword(c, uid)) return false;
            InsertPassword(c, uid, email, hash);
            return true;
        });
    });
}

bool CloudBackend::RemovePassword(std::string_view uid) {
    return Guarded(Open(), "unlinking an e-mail", false, [&](Connection& c) {
        return c.Transaction(true, [&] {
            Connection::Statement(c.db, "DELETE FROM passwords WHERE uid = ?1").Bind(1, uid).Run();
            const bool had = c.Changes() > 0;
            Connection::Statement remove(c.db, "DELETE FROM identities WHERE uid = ?1 AND provider = ?2");
            remove.Bind(1, uid).Bind(2, services::kPasswordProvider).Run();
            return had;
        });
    });
}

bool CloudBackend::SetDisplayName(std::string_view uid, std::string_view displayName) {
    return Guarded(Open(), "updating a profile", false, [&](Connection& c) {
        return c.Transaction(true, [&] {
            if (!ReadUser(c, uid)) return false;
            // A first name makes the row with an empty photo; later ones change display_name and
            // leave photo_url alone. The schema has no foreign keys, so the user check above is
            // what stops a profile for an unknown uid.
            Connection::Statement upsert(c.db,
                                         "INSERT INTO profiles(uid, display_name, photo_url) VALUES(?1, ?2, '') "
                                         "ON CONFLICT(uid) DO UPDATE SET display_name = excluded.display_name");
            upsert.Bind(1, uid).Bind(2, displayName).Run();
            return true;
        });
    });
}

bool CloudBackend::DeleteUser(std::string_view uid) {
    return Guarded(Open(), "deleting a user", false, [&](Connection& c) {
        return c.Transaction(true, [&] {
            Connection::Statement(c.db, "DELETE FROM users WHERE uid = ?1").Bind(1, uid).Run();
            const bool existed = c.Changes() > 0;
            // Without foreign keys, deleting the users row takes no other row with it. These run
            // even when that row was missing, and the result still tells whether it existed.
            for (const char* sql : {"DELETE FROM identities WHERE uid = ?1", "DELETE FROM passwords WHERE uid = ?1",
                                    "DELETE FROM profiles WHERE uid = ?1", "DELETE FROM id_tokens WHERE uid = ?1"})
                Connection::Statement(c.db, sql).Bind(1, uid).Run();
            return existed;
        });
    });
}

std::optional<std::string> CloudBackend::IssueIdToken(std::string_view uid) {
    return Guarded(Open(), "issuing a token", std::optional<std::string>{}, [&](Connection& c) {
        return c.Transaction(true, [&]() -> std::optional<std::string> {
            if (!ReadUser(c, uid)) return std::nullopt;
            const int64_t now = SecondsNow();
            // Expired rows are cleared whenever a token is issued. The test agrees with
            // UserOfIdToken: with `expires` at 5000 a token is accepted at 4999, and no longer
            // from 5000 on.
            Connection::Statement(c.db, "DELETE FROM id_tokens WHERE expires <= ?1").Bind(1, now).Run();
            std::string token = Passwords::RandomCode(kTokenBytes);
            Connection::Statement insert(c.db, "INSERT INTO id_tokens(digest, uid, expires) VALUES(?1, ?2, ?3)");
            // Only the digest is stored, so the token cannot be read back later and the caller has
            // to keep the returned text.
            insert.Bind(1, Passwords::Digest(token)).Bind(2, uid).Bind(3, now + kTokenSeconds).Run();
            return token;
        });
    });
}

std::optional<std::string> CloudBackend::UserOfIdToken(std::string_view token) {
    if (token.empty()) return std::nullopt;
    return Guarded(Open(), "checking a token", std::optional<std::string>{}, [&](Connection& c) {
        Connection::Statement row(c.db, "SELECT uid FROM id_tokens WHERE digest = ?1 AND expires > ?2");
        // The same text gives the same digest, which makes it the lookup key. An unknown token and
        // an expired one both give an empty result.
        row.Bind(1, Passwords::Digest(token)).Bind(2, SecondsNow());
        return row.Step() ? std::optional(row.Text(0)) : std::nullopt;
    });
}

std::optional<std::string> CloudBackend::IssueResetCode(std::string_view email) {
    return Guarded(Open(), "issuing a reset code", std::optional<std::string>{}, [&](Connection& c) {
        return c.Transaction(true, [&]() -> std::optional<std::string> {
            if (!Connection::Statement(c.db, "SELECT 1 FROM passwords WHERE email = ?1").Bind(1, email).Step())
                return std::nullopt;
            // A new request replaces the address's earlier codes.
            const int64_t now = SecondsNow();
            Connection::Statement(c.db, "DELETE FROM password_resets WHERE email = ?1 OR expires <= ?2")
                .Bind(1, email)
                .Bind(2, now)
                .Run();
            std::string code = Passwords::RandomCode(kResetCodeBytes);
            Connection::Statement insert(c.db,
                                         "INSERT INTO password_resets(digest, email, expires) VALUES(?1, ?2, ?3)");
            insert.Bind(1, Passwords::Digest(code)).Bind(2, email).Bind(3, now + kResetCodeSeconds).Run();
            return code;
        });
    });
}

bool CloudBackend::ResetPassword(std::string_view code, const PasswordHash& hash) {
    if (code.empty()) return false;
    return Guarded(Open(), "resetting a password", false, [&](Connection& c) {
        return c.Transaction(true, [&] {
            const std::string digest = Passwords::Digest(code);
            Connection::Statement row(c.db, "SELECT email FROM password_resets WHERE digest = ?1 AND expires > ?2");
            if (!row.Bind(1, digest).Bind(2, SecondsNow()).Step()) return false;
            const std::string email = row.Text(0);
            // Deletes all codes of the address, so a code works once. If the update then throws,
            // the rollback brings them back.
            Connection::Statement(c.db, "DELETE FROM password_resets WHERE email = ?1").Bind(1, email).Run();
            Connection::Statement update(c.db,
                                         "UPDATE passwords SET salt = ?2, key = ?3, iterations = ?4 WHERE email = ?1");
            update.Bind(1, email).Bind(2, hash.salt).Bind(3, hash.key);
            update.Bind(4, static_cast<int64_t>(hash.iterations)).Run();
            // False when the address has no password row any more; the codes stay deleted, since
            // returning false still commits.
            return c.Changes() > 0;
        });
    });
}

std::optional<std::vector<double>> CloudBackend::Numbers(std::string_view path, std::string_view child) {
    if (!IsValidPath(path) || !services::DatabaseService::IsValidKey(child)) return std::nullopt;
    return Guarded(Open(), "counting", std::optional<std::vector<double>>{}, [&](Connection& c) {
        return c.Transaction(false, [&] {
            // Selects the same rows as Query without its limit, but takes only the numbers, in
            // rising order, so no node has to be rebuilt.
            Connection::Statement rows(
                c.db, "SELECT num FROM nodes WHERE grand = ?1 AND name = ?2 AND num IS NOT NULL ORDER BY num, parent");
            rows.Bind(1, path).Bind(2, child);
            std::vector<double> numbers;
            while (rows.Step()) numbers.push_back(rows.Real(0));
            return std::optional(numbers);
        });
    });
}

}  // namespace local

#include "platform/prefs/PreferenceStore.h"

#include "platform/core/Log.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <utility>

namespace platform {
namespace {

// Stored in the kind column, because SQLite alone cannot tell a bool from an int.
enum Kind { KIND_INT = 0, KIND_BOOL = 1, KIND_STRING = 2 };

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;
using Values = std::map<std::string, PreferenceValue, std::less<>>;

struct OpenedStore {
    Database db;
    Values values;
};

Error sqliteError(sqlite3* db, std::string_view doing) {
    return Error{std::string(doing) + ": " + sqlite3_errmsg(db)};
}

Status exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        return sqliteError(db, sql);
    return {};
}

Result<Statement> prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK)
        return sqliteError(db, sql);
    return Statement(raw, &sqlite3_finalize);
}

// quick_check reads every page, so a file damaged past its header is caught
// here rather than at some later read.
Status checkIntegrity(sqlite3* db) {
    Result<Statement> check = prepare(db, "PRAGMA quick_check");
    if (!check)
        return Error{check.error()};
    if (sqlite3_step(check->get()) != SQLITE_ROW)
        return sqliteError(db, "integrity check");
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check->get(), 0));
    if (!verdict || std::string_view(verdict) != "ok")
        return Error{std::string("integrity check: ") + (verdict ? verdict : "no answer")};
    return {};
}

Result<Values> readValues(sqlite3* db) {
    Result<Statement> select = prepare(db, "SELECT key, kind, value FROM prefs");
    if (!select)
        return Error{select.error()};
    Values values;
    int rc;
    while ((rc = sqlite3_step(select->get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select->get();
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        switch (sqlite3_column_int(row, 1)) {
        case KIND_INT:
            values.emplace(std::move(key), sqlite3_column_int(row, 2));
            break;
        case KIND_BOOL:
            values.emplace(std::move(key), sqlite3_column_int(row, 2) != 0);
            break;
        case KIND_STRING: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            values.emplace(std::move(key), std::string(text ? text : "", static_cast<std::size_t>(
                                                                             sqlite3_column_bytes(row, 2))));
            break;
        }
        default:
            return Error{"unknown value kind for key " + key};
        }
    }
    if (rc != SQLITE_DONE)
        return sqliteError(db, "reading values");
    return values;
}

Result<OpenedStore> openDatabase(const std::string& file) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw, &sqlite3_close);
    if (rc != SQLITE_OK)
        return Error{raw ? sqlite3_errmsg(raw) : "out of memory"};
    sqlite3_busy_timeout(db.get(), 2000);
    // WAL with FULL sync: a commit is durable once flush() returns, and a crash
    // mid-commit leaves the previous commit intact.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                            "CREATE TABLE IF NOT EXISTS prefs "
                            "(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID"}) {
        if (Status status = exec(db.get(), sql); !status)
            return Error{status.error()};
    }
    if (Status status = checkIntegrity(db.get()); !status)
        return Error{status.error()};
    Result<Values> values = readValues(db.get());
    if (!values)
        return Error{values.error()};
    return OpenedStore{std::move(db), std::move(*values)};
}

// Moves the damaged file (and its write-ahead log) out of the way so the
// player's old data can still be rescued by hand.
std::string setAside(const std::string& file) {
    namespace fs = std::filesystem;
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string aside = file + ".corrupt-" + std::to_string(stamp);
    std::error_code ec;
    fs::rename(file, aside, ec);
    fs::rename(file + "-wal", aside + "-wal", ec);
    fs::remove(file + "-shm", ec);
    return aside;
}

Status bindValue(sqlite3_stmt* insert, const PreferenceValue& value) {
    int rc = SQLITE_OK;
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(insert, 2, KIND_INT);
        rc = sqlite3_bind_int(insert, 3, *i);
    } else if (const bool* b = std::get_if<bool>(&value)) {
        sqlite3_bind_int(insert, 2, KIND_BOOL);
        rc = sqlite3_bind_int(insert, 3, *b ? 1 : 0);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int(insert, 2, KIND_STRING);
        rc = sqlite3_bind_text(insert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK)
        return Error{"binding a value failed"};
    return {};
}

// Runs statement once for key, with value bound when given (an insert) or not (a deletion).
Status writeKey(sqlite3* db, sqlite3_stmt* statement, std::string_view key, const PreferenceValue* value) {
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
        if (Status status = bindValue(statement, *value); !status)
            return status;
    }
    if (sqlite3_step(statement) != SQLITE_DONE)
        return sqliteError(db, "writing key " + std::string(key));
    return {};
}

} // namespace

Result<std::unique_ptr<PreferenceStore>> PreferenceStore::open(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);

    Result<OpenedStore> opened = openDatabase(path);
    if (!opened && !std::filesystem::exists(path, ec))
        return Error{"cannot create preference store " + path + ": " + opened.error()};
    if (!opened) {
        const std::string aside = setAside(path);
        Log::problem("preference store " + path + " could not be read (" + opened.error() + "); kept it as " +
                     aside + " and started with empty settings");
        opened = openDatabase(path);
        if (!opened)
            return Error{"cannot create preference store " + path + ": " + opened.error()};
    }
    return std::unique_ptr<PreferenceStore>(
        new PreferenceStore(opened->db.release(), path, std::move(opened->values)));
}

std::unique_ptr<PreferenceStore> PreferenceStore::inMemory() {
    Result<OpenedStore> opened = openDatabase(":memory:");
    // An in-memory database fails only when memory itself is exhausted.
    if (!opened)
        std::abort();
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(opened->db.release(), "", {}));
}

PreferenceStore::PreferenceStore(sqlite3* db, std::string path, Values values)
    : db_(db), path_(std::move(path)), values_(std::move(values)) {}

PreferenceStore::~PreferenceStore() {
    if (Status status = flush(); !status)
        Log::problem("preference store " + path_ + ": last changes were not saved (" + status.error() + ")");
    sqlite3_close(db_);
}

bool PreferenceStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int PreferenceStore::getInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    const int* value = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

bool PreferenceStore::getBool(std::string_view key, bool fallback) const {
    const auto found = values_.find(key);
    const bool* value = found == values_.end() ? nullptr : std::get_if<bool>(&found->second);
    return value ? *value : fallback;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    const std::string* value = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

void PreferenceStore::setInt(std::string_view key, int value) {
    set(key, value);
}
void PreferenceStore::setBool(std::string_view key, bool value) {
    set(key, value);
}
void PreferenceStore::setString(std::string_view key, std::string value) {
    set(key, std::move(value));
}

void PreferenceStore::set(std::string_view key, PreferenceValue value) {
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceStore::deleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end())
        return;
    values_.erase(found);
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

Status PreferenceStore::flush() {
    if (pending_.empty())
        return {};
    Result<Statement> insert =
        prepare(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    if (!insert)
        return Error{insert.error()};
    Result<Statement> erase = prepare(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!erase)
        return Error{erase.error()};
    if (Status status = exec(db_, "BEGIN IMMEDIATE"); !status)
        return status;
    for (const auto& [key, value] : pending_) {
        const PreferenceValue* newValue = value ? &*value : nullptr;
        if (Status status = writeKey(db_, newValue ? insert->get() : erase->get(), key, newValue); !status) {
            exec(db_, "ROLLBACK");
            return status;
        }
    }
    if (Status status = exec(db_, "COMMIT"); !status) {
        exec(db_, "ROLLBACK");
        return status;
    }
    pending_.clear();
    return {};
}

} // namespace platform

#include "platform/prefs/PreferenceStore.h"

#include "platform/core/Log.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Stored in the kind column, because SQLite alone cannot tell a bool from an int.
// Rows of any other kind (written by a newer version) are left as they are.
enum Kind { KIND_INT = 0, KIND_BOOL = 1, KIND_STRING = 2 };

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;
using Values = std::map<std::string, PreferenceValue, std::less<>>;

// Why a database operation failed: SQLite's code and the system's errno tell
// a damaged file from trouble around it.
struct Failure {
    std::string text;
    int code = SQLITE_ERROR;
    int systemErrno = 0;
    bool damaged = false;
};

template <class T> using Attempt = std::variant<T, Failure>;

Failure sqliteFailure(sqlite3* db, std::string_view doing) {
    Failure failure;
    failure.code = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
    failure.systemErrno = db ? sqlite3_system_errno(db) : 0;
    failure.text = std::string(doing) + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    const int primary = failure.code & 0xff;
    failure.damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return failure;
}

// The reason a player reads in the notice.
std::string troubleReason(const Failure& failure) {
    switch (failure.systemErrno) {
    case ENOSPC:
    case EDQUOT:
        return "disk full";
    case EROFS:
        return "the data folder is read-only";
    case EACCES:
    case EPERM:
        return "permission denied";
    case ENOTDIR:
    case EEXIST:
        return "the data folder is not a folder";
    default:
        break;
    }
    switch (failure.code & 0xff) {
    case SQLITE_FULL:
        return "disk full";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "the save is locked by another program";
    case SQLITE_READONLY:
        return "the save is read-only";
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return "permission denied";
    case SQLITE_IOERR:
        return failure.systemErrno
                   ? std::string("input/output error (") + std::strerror(failure.systemErrno) + ")"
                   : "input/output error";
    default:
        return failure.text;
    }
}

// SQLite does not always keep the system's reason for a file it could not
// create; the folder itself tells.
void addFolderReason(Failure& failure, const std::string& file) {
    const std::string folder = std::filesystem::path(file).parent_path().string();
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK) != 0)
        failure.systemErrno = errno;
}

std::optional<Failure> exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        return sqliteFailure(db, sql);
    return std::nullopt;
}

Attempt<Statement> prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK)
        return sqliteFailure(db, sql);
    return Statement(raw, &sqlite3_finalize);
}

// quick_check reads every page, so a file damaged past its header is caught
// here rather than at some later read.
std::optional<Failure> checkIntegrity(sqlite3* db) {
    Attempt<Statement> check = prepare(db, "PRAGMA quick_check");
    if (auto* failure = std::get_if<Failure>(&check))
        return *failure;
    sqlite3_stmt* statement = std::get<Statement>(check).get();
    if (sqlite3_step(statement) != SQLITE_ROW)
        return sqliteFailure(db, "integrity check");
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (verdict && std::string_view(verdict) == "ok")
        return std::nullopt;
    Failure failure;
    failure.text = std::string("integrity check: ") + (verdict ? verdict : "no answer");
    failure.damaged = true;
    return failure;
}

std::string columnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
                : std::string();
}

// The value of one row, or nothing for a row this version does not know
// (another kind, an int past 32 bits, a key that is not text).
std::optional<PreferenceValue> rowValue(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT || sqlite3_column_type(row, 1) != SQLITE_INTEGER)
        return std::nullopt;
    const sqlite3_int64 number = sqlite3_column_int64(row, 2);
    switch (sqlite3_column_int64(row, 1)) {
    case KIND_INT:
        if (sqlite3_column_type(row, 2) != SQLITE_INTEGER || number < INT_MIN || number > INT_MAX)
            return std::nullopt;
        return PreferenceValue(static_cast<int>(number));
    case KIND_BOOL:
        return PreferenceValue(number != 0);
    case KIND_STRING:
        return PreferenceValue(columnText(row, 2));
    default:
        return std::nullopt;
    }
}

Attempt<Values> readValues(sqlite3* db) {
    Attempt<Statement> select = prepare(db, "SELECT key, kind, value FROM prefs");
    if (auto* failure = std::get_if<Failure>(&select))
        return *failure;
    sqlite3_stmt* row = std::get<Statement>(select).get();
    Values values;
    int rc;
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        if (std::optional<PreferenceValue> value = rowValue(row))
            values.emplace(columnText(row, 0), std::move(*value));
    }
    if (rc != SQLITE_DONE)
        return sqliteFailure(db, "reading values");
    return values;
}

struct OpenedStore {
    Database db;
    Values values;
};

Attempt<Database> connect(const std::string& file, int flags) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    Database db(raw, &sqlite3_close);
    if (rc != SQLITE_OK)
        return sqliteFailure(raw, "opening " + file);
    // A lock held by another program is waited for this long, then reported.
    sqlite3_busy_timeout(db.get(), 1000);
    return db;
}

Attempt<OpenedStore> openForWriting(const std::string& file) {
    Attempt<Database> connected = connect(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (auto* failure = std::get_if<Failure>(&connected))
        return *failure;
    Database db = std::move(std::get<Database>(connected));
    // WAL with FULL sync: a commit is durable once flush() returns, and a crash
    // mid-commit leaves the previous commit intact.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                            "CREATE TABLE IF NOT EXISTS prefs "
                            "(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID"}) {
        if (auto failure = exec(db.get(), sql))
            return *failure;
    }
    if (auto failure = checkIntegrity(db.get()))
        return *failure;
    Attempt<Values> values = readValues(db.get());
    if (auto* failure = std::get_if<Failure>(&values))
        return *failure;
    return OpenedStore{std::move(db), std::move(std::get<Values>(values))};
}

// "file:" URI of path, for the read-only fallback.
std::string fileUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '?' || c == '#' || c == '%') {
            static const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[(c >> 4) & 0xf];
            uri += hex[c & 0xf];
        } else {
            uri += c;
        }
    }
    return uri;
}

// The values of a file that cannot be opened for writing (full disk,
// read-only folder). Without a write-ahead log holding commits not yet in the
// file, an immutable read needs no lock file, which a full or read-only
// folder cannot take.
std::optional<Values> readWithoutWriting(const std::string& file) {
    std::vector<std::pair<std::string, int>> attempts = {{file, SQLITE_OPEN_READONLY}};
    std::error_code ec;
    const auto logSize = std::filesystem::file_size(file + "-wal", ec);
    if (ec || logSize == 0)
        attempts.push_back({fileUri(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI});
    for (const auto& [name, flags] : attempts) {
        Attempt<Database> connected = connect(name, flags);
        if (std::holds_alternative<Failure>(connected))
            continue;
        Database& db = std::get<Database>(connected);
        if (checkIntegrity(db.get()))
            continue;
        Attempt<Values> values = readValues(db.get());
        if (auto* read = std::get_if<Values>(&values))
            return std::move(*read);
    }
    return std::nullopt;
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

std::optional<Failure> bindValue(sqlite3* db, sqlite3_stmt* insert, const PreferenceValue& value) {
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
        return sqliteFailure(db, "binding a value");
    return std::nullopt;
}

// Runs statement once for key, with value bound when given (an insert) or not (a deletion).
std::optional<Failure> writeKey(sqlite3* db, sqlite3_stmt* statement, std::string_view key,
                                const PreferenceValue* value) {
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
        if (auto failure = bindValue(db, statement, *value))
            return failure;
    }
    if (sqlite3_step(statement) != SQLITE_DONE)
        return sqliteFailure(db, "writing key " + std::string(key));
    return std::nullopt;
}

} // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::open(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);

    Attempt<OpenedStore> opened = openForWriting(path);
    if (auto* failure = std::get_if<Failure>(&opened); failure && failure->damaged) {
        const std::string aside = setAside(path);
        Log::problem("preference store " + path + " is damaged (" + failure->text + "); kept it as " + aside +
                     " and started with empty settings");
        opened = openForWriting(path);
    }
    if (auto* opening = std::get_if<OpenedStore>(&opened);
        opening && !sqlite3_db_readonly(opening->db.get(), "main"))
        return std::unique_ptr<PreferenceStore>(
            new PreferenceStore(opening->db.release(), path, std::move(opening->values)));
    if (auto* readOnly = std::get_if<OpenedStore>(&opened)) {
        // SQLite opens a file it may not write read-only, without a word: the
        // values are read, and every flush tries to open it for writing again.
        Failure failure{"opening " + path + ": read-only", SQLITE_READONLY};
        addFolderReason(failure, path);
        auto store =
            std::unique_ptr<PreferenceStore>(new PreferenceStore(nullptr, path, std::move(readOnly->values)));
        store->saveProblem_ = troubleReason(failure);
        Log::problem("preference store " + path + " cannot be written (" + store->saveProblem_ +
                     "); progress is kept in memory and saved when it can be");
        return store;
    }

    Failure& failure = std::get<Failure>(opened);
    addFolderReason(failure, path);
    std::optional<Values> values = readWithoutWriting(path);
    const bool exists = std::filesystem::exists(path, ec) || ec;
    auto store =
        std::unique_ptr<PreferenceStore>(new PreferenceStore(nullptr, path, values.value_or(Values{})));
    store->saveProblem_ = troubleReason(failure);
    store->valuesRead_ = values.has_value() || !exists;
    Log::problem("preference store " + path + " cannot be written (" + failure.text + "); " +
                 (store->valuesRead_ ? "progress is kept in memory and saved when it can be"
                                     : "it cannot be read either, so nothing will be written over it"));
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::inMemory() {
    Attempt<OpenedStore> opened = openForWriting(":memory:");
    // An in-memory database fails only when memory itself is exhausted.
    if (!std::holds_alternative<OpenedStore>(opened))
        std::abort();
    return std::unique_ptr<PreferenceStore>(
        new PreferenceStore(std::get<OpenedStore>(opened).db.release(), "", {}));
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

const PreferenceValue* PreferenceStore::value(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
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
    if (!valuesRead_)
        return Error{saveProblem_};
    const std::string previous = saveProblem_;
    Status status = write();
    // Reported once per reason, not at every flush that meets it again.
    if (!status && saveProblem_ != previous)
        Log::problem("preference store " + path_ + ": " + status.error() +
                     "; the changes are kept for the next save");
    return status;
}

Status PreferenceStore::write() {
    auto fail = [this](Failure failure) {
        addFolderReason(failure, path_);
        saveProblem_ = troubleReason(failure);
        // A connection SQLite fell back to read-only stays so: open afresh next time.
        if (db_ && sqlite3_db_readonly(db_, "main") == 1) {
            // The statements of this flush are still open: v2 closes once they are finalized.
            sqlite3_close_v2(db_);
            db_ = nullptr;
        }
        return Status(Error{failure.text});
    };
    if (!db_) {
        Attempt<OpenedStore> opened = openForWriting(path_);
        if (auto* failure = std::get_if<Failure>(&opened))
            return fail(*failure);
        db_ = std::get<OpenedStore>(opened).db.release();
    }
    Attempt<Statement> insert =
        prepare(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    if (auto* failure = std::get_if<Failure>(&insert))
        return fail(*failure);
    Attempt<Statement> erase = prepare(db_, "DELETE FROM prefs WHERE key = ?1");
    if (auto* failure = std::get_if<Failure>(&erase))
        return fail(*failure);
    if (auto failure = exec(db_, "BEGIN IMMEDIATE"))
        return fail(*failure);
    for (const auto& [key, value] : pending_) {
        const PreferenceValue* newValue = value ? &*value : nullptr;
        sqlite3_stmt* statement = (newValue ? std::get<Statement>(insert) : std::get<Statement>(erase)).get();
        if (auto failure = writeKey(db_, statement, key, newValue)) {
            exec(db_, "ROLLBACK");
            return fail(*failure);
        }
    }
    if (auto failure = exec(db_, "COMMIT")) {
        exec(db_, "ROLLBACK");
        return fail(*failure);
    }
    pending_.clear();
    saveProblem_.clear();
    return {};
}

} // namespace platform

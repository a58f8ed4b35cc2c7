#pragma once
// Small typed key/value settings kept in a SQLite file. Reads and writes go to
// memory at once; flush() makes every change since the last flush durable in
// one transaction, so a killed process loses at most the unflushed changes and
// never leaves a store that does not open.
//
// Only a file SQLite itself finds damaged is ever set aside. Trouble that says
// nothing about the file (a full disk, a lock held by another program, a
// read-only or missing folder, an I/O error) leaves it untouched: the store
// keeps working in memory, says why in saveProblem(), and every later flush
// tries again.
#include "platform/core/Result.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace platform {

// One stored value; a read of the wrong kind yields the caller's default.
using PreferenceValue = std::variant<int, bool, std::string>;

class PreferenceStore {
  public:
    // Opens (or creates) the store at path. A file SQLite reports as not a
    // database, or that fails its integrity check, is renamed aside to
    // "<path>.corrupt-<time>", reported through Log::problem, and an empty
    // store takes its place. Any other failure keeps the file as it is: the
    // values are read when they can be, and saveProblem() says why saving fails.
    static std::unique_ptr<PreferenceStore> open(const std::string& path);
    // A store that lives in memory only (tests, a headless run without a folder).
    static std::unique_ptr<PreferenceStore> inMemory();

    // Flushes pending changes; a failure is reported through Log::problem.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // True when key holds a value of any kind.
    bool hasKey(std::string_view key) const;
    // The int at key, or fallback when absent or of another kind.
    int getInt(std::string_view key, int fallback = 0) const;
    // Stores value at key (in memory until the next flush).
    void setInt(std::string_view key, int value);
    // The bool at key, or fallback when absent or of another kind.
    bool getBool(std::string_view key, bool fallback = false) const;
    // Stores value at key (in memory until the next flush).
    void setBool(std::string_view key, bool value);
    // The text at key, or fallback when absent or of another kind.
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    // Stores value at key (in memory until the next flush).
    void setString(std::string_view key, std::string value);
    // The value at key, of whatever kind, or nullptr.
    const PreferenceValue* value(std::string_view key) const;
    // Stores value at key with its own kind (in memory until the next flush).
    void setValue(std::string_view key, PreferenceValue value) { set(key, std::move(value)); }
    // Removes key (from the file at the next flush).
    void deleteKey(std::string_view key);

    // True while some change has not been flushed.
    bool dirty() const { return !pending_.empty(); }
    // Commits every change since the last flush in one durable transaction.
    // On failure the changes stay pending and the next flush tries again.
    Status flush();
    // The file this store lives in; empty for an in-memory store.
    const std::string& path() const { return path_; }
    // Why changes cannot be saved ("disk full", "the save is locked by another
    // program" ...), empty while saving works.
    const std::string& saveProblem() const { return saveProblem_; }

  private:
    using Values = std::map<std::string, PreferenceValue, std::less<>>;
    PreferenceStore(sqlite3* db, std::string path, Values values);
    void set(std::string_view key, PreferenceValue value);
    Status write();

    // Null while the file cannot be opened for writing.
    sqlite3* db_;
    std::string path_;
    Values values_;
    // Keys changed since the last flush: the new value, or nullopt for a deletion.
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> pending_;
    std::string saveProblem_;
    // False when the file exists but its values could not be read: the game
    // then runs on defaults, which must never be written over the real save.
    bool valuesRead_ = true;
};

} // namespace platform

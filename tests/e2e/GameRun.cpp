/*
 * Drives the game binary as a child process through the shell and turns what it leaves behind into
 * values a test can check: exit code, merged output, parsed report and a text dump of SQLite
 * files. A test makes a TempDataDir, hands it to runGame and reads the returned GameRun; the
 * folder lives as long as the object, so a second run or dumpStore can use the same one.
 * builtInSongs supplies names to play and gives an empty list when the names table or the charts
 * folder is absent, so a caller must check before taking the first.
 */
#include "GameRun.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <sys/wait.h>

#include <sqlite3.h>

namespace fs = std::filesystem;

TempDataDir::TempDataDir() {
    std::random_device random;
    path_ =
        fs::temp_directory_path() / ("singoff-e2e-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(path_);
}

TempDataDir::~TempDataDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the test process.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path dataFolder() {
    return SINGOFF_DATA_DIR;
}

namespace {

// Inside single quotes the shell expands nothing. A quote in the text closes the string, adds an
// escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

} // namespace

GameRun runGame(const TempDataDir& dir, const std::vector<std::string>& args) {
    const fs::path reportFile = dir.path() / "report.json";
    // A report left by an earlier run in the same folder would otherwise be read as this run's.
    fs::remove(reportFile);
    // A run that hangs fails loudly (exit 124) instead of holding the suite.
    std::string command = "timeout 600 " + quoted(SINGOFF_BINARY) + " --headless --data-dir " +
                          quoted(dir.path().string()) + " --report " + quoted(reportFile.string());
    for (const auto& arg : args)
        command += " " + quoted(arg);
    command += " 2>&1";

    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr)
        run.output += buffer.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;

    std::ifstream file(reportFile);
    // With exceptions off, a malformed report becomes a discarded value, which is neither null nor
    // an object.
    if (file)
        run.report = nlohmann::json::parse(file, nullptr, false);
    return run;
}

std::vector<std::string> builtInSongs() {
    std::vector<std::string> songs;
    std::ifstream file(dataFolder() / "tables" / "names.json");
    const auto names = nlohmann::json::parse(file, nullptr, false);
    if (!names.is_object() || !names.contains("songs"))
        return songs;
    // Without rendered charts there is nothing to play; with them, every named song is played, so
    // one missing a difficulty fails its run instead of dropping out of the list.
    if (!fs::is_directory(dataFolder() / "Data"))
        return songs;
    for (const auto& entry : names["songs"]) {
        const std::string name = entry.value("textName", "");
        if (!name.empty())
            songs.push_back(name);
    }
    return songs;
}

// Every row of every table of the preference store, as text.
std::string dumpStore(const fs::path& folder) {
    std::string dump;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto name = entry.path().filename().string();
        if (entry.path().extension() != ".db" && entry.path().extension() != ".sqlite")
            continue;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(entry.path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            // SQLite can hand out a handle even when opening fails, and it has to be closed too.
            sqlite3_close(db);
            continue;
        }
        auto collect = [](void* out, int columns, char** values, char**) {
            auto& text = *static_cast<std::string*>(out);
            for (int i = 0; i < columns; ++i)
                text += std::string(values[i] ? values[i] : "NULL") + "|";
            text += "\n";
            return 0;
        };
        std::string tables;
        sqlite3_exec(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", collect, &tables,
                     nullptr);
        std::size_t start = 0;
        // A one-column row was collected as its name, a bar and a newline. For "prefs|\n" the bar
        // is at 5, the table is "prefs" and the next name starts at 7.
        while (start < tables.size()) {
            const std::size_t bar = tables.find('|', start);
            const std::string table = tables.substr(start, bar - start);
            start = tables.find('\n', bar) + 1;
            dump += name + ":" + table + "\n";
            sqlite3_exec(db, ("SELECT * FROM \"" + table + "\" ORDER BY 1").c_str(), collect, &dump, nullptr);
        }
        sqlite3_close(db);
    }
    return dump;
}

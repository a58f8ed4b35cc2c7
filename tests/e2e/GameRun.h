#pragma once
// Runs the singoff binary headless for one test and reads what it reported.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct GameRun {
    int exitCode = -1;
    // The --report file, or null when none was written.
    nlohmann::json report;
    std::string output;
};

// A fresh preference-store folder for one test, removed with the object.
class TempDataDir {
  public:
    TempDataDir();
    ~TempDataDir();
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Runs `singoff --headless --data-dir DIR --report FILE <args>`.
GameRun runGame(const TempDataDir& dir, const std::vector<std::string>& args);

// Song text names that have all three charts in the data folder.
std::vector<std::string> builtInSongs();

// Every row of every table of each preference store in `folder`, as text.
std::string dumpStore(const std::filesystem::path& folder);

// The data folder the binary reads.
std::filesystem::path dataFolder();

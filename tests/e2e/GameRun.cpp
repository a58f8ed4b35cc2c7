#include "GameRun.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <sys/wait.h>

namespace fs = std::filesystem;

TempDataDir::TempDataDir() {
    std::random_device random;
    path_ = fs::temp_directory_path() / ("singoff-e2e-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(path_);
}

TempDataDir::~TempDataDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path dataFolder() {
    return SINGOFF_DATA_DIR;
}

namespace {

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
    fs::remove(reportFile);
    std::string command = quoted(SINGOFF_BINARY) + " --headless --data-dir " + quoted(dir.path().string()) +
                          " --report " + quoted(reportFile.string());
    for (const auto& arg : args) command += " " + quoted(arg);
    command += " 2>&1";

    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) run.output += buffer.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;

    std::ifstream file(reportFile);
    if (file) run.report = nlohmann::json::parse(file, nullptr, false);
    return run;
}

std::vector<std::string> builtInSongs() {
    std::vector<std::string> songs;
    std::ifstream file(dataFolder() / "tables" / "names.json");
    const auto names = nlohmann::json::parse(file, nullptr, false);
    if (!names.is_object() || !names.contains("songs")) return songs;
    for (const auto& entry : names["songs"]) {
        const std::string name = entry.value("textName", "");
        bool complete = !name.empty();
        for (const char* difficulty : {"-easy", "-normal", "-hard"}) {
            complete = complete && fs::exists(dataFolder() / "Data" / (name + difficulty + ".json"));
        }
        if (complete) songs.push_back(name);
    }
    return songs;
}

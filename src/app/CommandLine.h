#pragma once
// The options of the singoff binary. Every option is one row of a table, so a
// new one is a new row (name, argument, help text, what it sets).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool help = false;
    // No window, no audio device, the fixed 1/60 s clock, frames as fast as possible.
    bool headless = false;
    // Stop after this many frames.
    std::optional<std::uint64_t> frames;
    // Folder of the preference store (saved progress).
    std::string dataDir;
    // Read-only data folder (charts, tables, art, audio).
    std::string contentDir;
    std::uint64_t seed = 0x5eed;
    // Writes a picture of the game at `screenshotAt` seconds of game time, then exits.
    std::string screenshot;
    double screenshotAt = 0;
    // Highest --at: the longest run the game plays, with room to spare.
    static constexpr double MAX_SCREENSHOT_AT = 3600;
    // The window's size, and the frame size of headless runs and screenshots.
    int width = 1280;
    int height = 720;
    // Screen pixels the HUD keeps clear of: left, top, right, bottom.
    std::array<int, 4> safeArea{};
    // Milliseconds the song clock runs behind the device clock, within ±500; in
    // place of the player's saved offset for this run.
    std::optional<int> audioOffsetMs;
    // Writes everything the game plays to this WAV file (with --headless).
    std::string recordAudio;
    // Free-play song to start at once, by text name ("sunny-side").
    std::string play;
    // Story to start at once, by id.
    std::optional<int> story;
    // 1 easy, 2 normal, 3 hard; normal unless given.
    int difficulty = 2;
    // Chart file played in place of the song's own.
    std::string chart;
    // A bot presses every player note on time.
    bool autoplay = false;
    // An input script replayed as stamped presses and keys (app/InputScript.h).
    std::string input;
    // Where the run's JSON summary goes ("-" for stdout).
    std::string report;
    // Home-scene panel to start on ("shop", "freeplay", "story", "modes", "options"); empty for none.
    std::string open;
    // The advert service's behaviour: ok, nofill, offline, fail-display or flaky.
    std::string ads = "ok";
    // Song (text name or audio file) whose analysis scene runs instead of the game.
    std::string analyse;
    // Song whose stored notes the analysis demo player drops.
    std::string demo;

    // Whether --difficulty and --at were given, for the options they need.
    bool difficultyGiven = false;
    bool atGiven = false;

    // Parses argv and checks the result (see check); on failure returns the reason.
    static std::optional<std::string> parse(int argc, const char* const* argv, CommandLine& out);
    // Why the options cannot work together or name files that cannot be
    // used: a chart that is not a regular readable file within the size
    // limit, an output that cannot be written, a content folder without tables.
    std::optional<std::string> check() const;
    // The --help text.
    static std::string usage();
};

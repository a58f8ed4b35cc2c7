#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>

#include "platform/ads/AdvertFault.h"
#include "state/Difficulties.h"
#include "state/PlayerOptions.h"
#include "ui/MenuHome.h"

namespace {

struct Option {
    const char* name;
    const char* argument; // nullptr for a flag
    const char* help;
    // Stores the argument (empty for a flag); returns false when it is malformed.
    std::function<bool(CommandLine&, const std::string&)> apply;
};

bool parseUnsigned(const std::string& text, std::uint64_t& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

const std::vector<Option>& options() {
    static const std::vector<Option> table = {
        {"--help", nullptr, "show this help and exit", [](CommandLine& c, const std::string&) { return c.help = true; }},
        {"--headless", nullptr, "no window or audio device; fixed 1/60 s frames as fast as possible",
         [](CommandLine& c, const std::string&) { return c.headless = true; }},
        {"--frames", "N", "stop after N frames",
         [](CommandLine& c, const std::string& v) {
             std::uint64_t n;
             if (!parseUnsigned(v, n)) return false;
             c.frames = n;
             return true;
         }},
        {"--data-dir", "DIR", "folder of the saved progress (default: $XDG_DATA_HOME/singoff)",
         [](CommandLine& c, const std::string& v) {
             c.dataDir = v;
             return !v.empty();
         }},
        {"--content-dir", "DIR", "read-only game data folder (default: the build's data folder)",
         [](CommandLine& c, const std::string& v) {
             c.contentDir = v;
             return !v.empty();
         }},
        {"--seed", "N", "seed of the random numbers",
         [](CommandLine& c, const std::string& v) { return parseUnsigned(v, c.seed); }},
        {"--screenshot", "FILE", "write a PNG picture of the game (at --at seconds), then exit",
         [](CommandLine& c, const std::string& v) {
             c.screenshot = v;
             return !v.empty();
         }},
        {"--at", "SECONDS", "when to take the --screenshot: song time with --play or --story, else game time since "
                                   "start-up (default 0)",
         [](CommandLine& c, const std::string& v) {
             const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), c.screenshotAt);
             return error == std::errc{} && end == v.data() + v.size() && c.screenshotAt >= 0;
         }},
        {"--audio-offset", "MS", "let the song clock run MS milliseconds behind the clock of the sound device, for "
                                 "speakers that add delay (Bluetooth: try 100 to 250; at most 500 either way)",
         [](CommandLine& c, const std::string& v) {
             int ms = 0;
             const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), ms);
             if (error != std::errc{} || end != v.data() + v.size() || !PlayerOptions::offsetAllowed(ms)) return false;
             c.audioOffsetMs = ms;
             return true;
         }},
        {"--record-audio", "FILE", "with --headless: write everything the game plays to a WAV file",
         [](CommandLine& c, const std::string& v) {
             c.recordAudio = v;
             return !v.empty();
         }},
        {"--play", "NAME", "start the free-play song NAME (its text name, e.g. sunny-side)",
         [](CommandLine& c, const std::string& v) {
             c.play = v;
             return !v.empty();
         }},
        {"--story", "ID", "start the story ID (5 is week 1)",
         [](CommandLine& c, const std::string& v) {
             std::uint64_t id;
             if (!parseUnsigned(v, id) || id > 1000) return false;
             c.story = static_cast<int>(id);
             return true;
         }},
        {"--difficulty", "LEVEL", "easy, normal (default) or hard",
         [](CommandLine& c, const std::string& v) {
             const std::optional<DIFFICULT> level = difficultyNamed(v);
             if (level) c.difficulty = static_cast<int>(*level);
             return level.has_value();
         }},
        {"--chart", "FILE", "play this chart file in place of the song's own",
         [](CommandLine& c, const std::string& v) {
             c.chart = v;
             return !v.empty();
         }},
        {"--autoplay", nullptr, "a bot presses every player note on time",
         [](CommandLine& c, const std::string&) { return c.autoplay = true; }},
        {"--input", "FILE",
         "replay the presses and keys of FILE, each at its time: lines <song-ms> <lane 0-3> down|up on the song "
         "clock (song <n> starts the block of the n-th song), <ms> key <SDL key name> down|up since start-up, "
         "# comments",
         [](CommandLine& c, const std::string& v) {
             c.input = v;
             return !v.empty();
         }},
        {"--report", "FILE", "write a JSON summary when the result shows (- for stdout); headless runs then exit",
         [](CommandLine& c, const std::string& v) {
             c.report = v;
             return !v.empty();
         }},
        {"--analyse", "NAME",
         "play a song (text name or audio file) with its band, peak and note displays, then store its analysis",
         [](CommandLine& c, const std::string& v) {
             c.analyse = v;
             return !v.empty();
         }},
        {"--demo", "NAME", "drop markers from the stored notes of an analysed song (see --analyse)",
         [](CommandLine& c, const std::string& v) {
             c.demo = v;
             return !v.empty();
         }},
        {"--open", "PANEL", "start on the home scene with PANEL open: shop, freeplay, story, modes or options (also on a first run, "
                            "which otherwise goes straight into the tutorial)",
         [](CommandLine& c, const std::string& v) {
             c.open = v;
             return MenuHome::startPanelNamed(v).has_value();
         }},
        {"--ads", "MODE", "adverts: ok (default), nofill, offline, fail-display or flaky",
         [](CommandLine& c, const std::string& v) {
             c.ads = v;
             return platform::parseAdvertFault(v).has_value();
         }},
    };
    return table;
}

} // namespace

std::optional<std::string> CommandLine::parse(int argc, const char* const* argv, CommandLine& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const Option* match = nullptr;
        for (const auto& option : options())
            if (arg == option.name) match = &option;
        if (!match) return "unknown option " + arg + " (see --help)";
        std::string value;
        if (match->argument) {
            if (i + 1 >= argc) return arg + " needs " + match->argument;
            value = argv[++i];
        }
        if (!match->apply(out, value)) return "bad value for " + arg + ": \"" + value + "\"";
    }
    return std::nullopt;
}

std::string CommandLine::usage() {
    std::ostringstream text;
    text << "usage: singoff [options]\n\nThe Singoff rhythm game.\n\noptions:\n";
    for (const auto& option : options()) {
        std::string left = std::string("  ") + option.name;
        if (option.argument) left += std::string(" ") + option.argument;
        text << left << std::string(left.size() < 24 ? 24 - left.size() : 1, ' ') << option.help << "\n";
    }
    return text.str();
}

/*
 * Turns argv into a CommandLine by looking each argument up in one table, whose rows carry the
 * help text and a function that validates and stores the value. Parsing applies the rows in argv
 * order, straight into the caller's struct, then tests how the options combine and whether some of
 * the files they name can be used. The help text is printed from the same table, so it follows
 * what the parser accepts. Errors come back as text in an optional; an empty one means success.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>

#include <unistd.h>

#include "chart/ChartReader.h"
#include "platform/ads/AdvertFault.h"
#include "platform/files/TextFile.h"
#include "state/Difficulties.h"
#include "state/PlayerOptions.h"
#include "ui/MenuHome.h"

namespace {

// `argument` is also the switch for parsing: the next argv entry is consumed exactly when it is
// not null.
struct Option {
    const char* name;
    const char* argument; // nullptr for a flag
    const char* help;
    // Stores the argument (empty for a flag); returns false when it is malformed.
    std::function<bool(CommandLine&, const std::string&)> apply;
};

// The number must fill the whole text: "12x" fails, though `out` then already holds 12. Empty
// text, a sign or a value beyond 64 bits fails too and leaves `out` as it was.
bool parseUnsigned(const std::string& text, std::uint64_t& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

// Built on the first call and kept until the program ends, so the row pointer held while parsing
// stays valid. Flag rows return the value of their own assignment, which is true and so counts as
// success.
const std::vector<Option>& options() {
    static const std::vector<Option> table = {
        {"--help", nullptr, "show this help and exit",
         [](CommandLine& c, const std::string&) { return c.help = true; }},
        {"--headless", nullptr, "no window or audio device; fixed 1/60 s frames as fast as possible",
         [](CommandLine& c, const std::string&) { return c.headless = true; }},
        {"--frames", "N", "stop after N frames",
         [](CommandLine& c, const std::string& v) {
             std::uint64_t n;
             // `n` has no initial value; it is read only after a successful parse, and bad input
             // leaves `frames` unset.
             if (!parseUnsigned(v, n))
                 return false;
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
        {"--at", "SECONDS",
         "when to take the --screenshot: song time with --play or --story, else game time since "
         "start-up; at most 3600 (default 0)",
         [](CommandLine& c, const std::string& v) {
             double at = 0;
             // from_chars ignores the locale, so the decimal mark is a point everywhere. NaN
             // compares false with both bounds, which is why the range test below is written as a
             // negation: `at < 0 || at > MAX` would let it through.
             const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), at);
             // from_chars takes "inf" and "nan": a time the game never reaches.
             if (error != std::errc{} || end != v.data() + v.size() ||
                 !(at >= 0 && at <= CommandLine::MAX_SCREENSHOT_AT))
                 return false;
             c.screenshotAt = at;
             return true;
         }},
        {"--audio-offset", "MS",
         "let the song clock run MS milliseconds behind the clock of the sound device, for "
         "speakers that add delay (Bluetooth: try 100 to 250; at most 500 either way)",
         [](CommandLine& c, const std::string& v) {
             int ms = 0;
             // Read as a signed int because the offset may be negative: "-120" parses, while
             // "+120" fails, as from_chars takes no plus sign.
             const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), ms);
             if (error != std::errc{} || end != v.data() + v.size() || !PlayerOptions::offsetAllowed(ms))
                 return false;
             c.audioOffsetMs = ms;
             return true;
         }},
        {"--size", "WxH",
         "window size, and the frame size of headless runs and screenshots (default 1280x720)",
         [](CommandLine& c, const std::string& v) {
             const auto x = v.find('x');
             if (x == std::string::npos)
                 return false;
             std::uint64_t w = 0, h = 0;
             // The split is at the first 'x', so "1280x720x2" leaves "720x2" for the height, which
             // is refused because of its tail.
             if (!parseUnsigned(v.substr(0, x), w) || !parseUnsigned(v.substr(x + 1), h))
                 return false;
             // Large enough to read, small enough to allocate.
             if (w < 320 || h < 240 || w > 7680 || h > 4320)
                 return false;
             // The range test ran on the 64-bit values, so these casts cannot overflow.
             c.width = static_cast<int>(w);
             c.height = static_cast<int>(h);
             return true;
         }},
        {"--safe-area", "L,T,R,B",
         "screen pixels the menus, popups and HUD keep clear of along the left, top, right and bottom "
         "edges, for a phone's notch and rounded corners (one number: every edge; default: the "
         "options' screen margin)",
         [](CommandLine& c, const std::string& v) {
             std::vector<std::uint64_t> edges;
             for (std::size_t from = 0;;) {
                 // After the last comma `comma` is npos, and the huge length that gives is clipped
                 // by substr to the end of the text. An empty piece, as in "10,,5", fails to
                 // parse.
                 const auto comma = v.find(',', from);
                 std::uint64_t n = 0;
                 // At most a quarter of the largest --size along any edge.
                 if (!parseUnsigned(v.substr(from, comma - from), n) || n > 1920)
                     return false;
                 edges.push_back(n);
                 if (comma == std::string::npos)
                     break;
                 // With a trailing comma `from` equals the text's length, which substr still
                 // allows; the empty piece is then refused on the next pass.
                 from = comma + 1;
             }
             if (edges.size() == 1)
                 edges.assign(4, edges.front());
             // Lists of two, three or more than four numbers end here.
             if (edges.size() != 4)
                 return false;
             // Written only once the whole list has passed, so a bad one leaves `safeArea`
             // untouched.
             for (std::size_t i = 0; i < 4; ++i)
                 c.safeArea[i] = static_cast<int>(edges[i]);
             return true;
         }},
        {"--record-audio", "FILE", "with --headless: write everything the game plays to a WAV file",
         [](CommandLine& c, const std::string& v) {
             c.recordAudio = v;
             return !v.empty();
         }},
        {"--play", "NAME|FILE",
         "start the free-play song NAME (its text name, e.g. sunny-side), or play an audio "
         "file (WAV, FLAC, Ogg, Opus, MP3) with charts made from it",
         [](CommandLine& c, const std::string& v) {
             c.play = v;
             return !v.empty();
         }},
        {"--story", "ID", "start the story ID (5 is week 1)",
         [](CommandLine& c, const std::string& v) {
             std::uint64_t id;
             // The cap keeps the cast to int in range; it does not tell whether such a story
             // exists.
             if (!parseUnsigned(v, id) || id > 1000)
                 return false;
             c.story = static_cast<int>(id);
             return true;
         }},
        {"--difficulty", "LEVEL", "easy, normal (default) or hard",
         [](CommandLine& c, const std::string& v) {
             // An unknown level leaves `difficulty` at its default and fails the row.
             const std::optional<DIFFICULT> level = difficultyNamed(v);
             if (level)
                 c.difficulty = static_cast<int>(*level);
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
         "replay the presses and keys of FILE, each at its time: lines <song-ms> <lane 0-3> down|up on the "
         "song "
         "clock (song <n> starts the block of the n-th song), <ms> key <SDL key name> down|up since "
         "start-up, "
         "# comments",
         [](CommandLine& c, const std::string& v) {
             c.input = v;
             return !v.empty();
         }},
        {"--report", "FILE",
         "write a JSON summary when the result shows (- for stdout); headless runs then exit",
         [](CommandLine& c, const std::string& v) {
             c.report = v;
             return !v.empty();
         }},
        {"--analyse", "NAME",
         "play a song (text name or audio file) with its band, peak and note displays, then store its "
         "analysis",
         [](CommandLine& c, const std::string& v) {
             c.analyse = v;
             return !v.empty();
         }},
        {"--demo", "NAME", "drop markers from the stored notes of an analysed song (see --analyse)",
         [](CommandLine& c, const std::string& v) {
             c.demo = v;
             return !v.empty();
         }},
        {"--open", "PANEL",
         "start on the home scene with PANEL open: shop, freeplay, story, modes or options (also on a first "
         "run, "
         "which otherwise goes straight into the tutorial)",
         [](CommandLine& c, const std::string& v) {
             // The lookup serves only as a test here: the name itself is kept, and it is stored
             // even when the row then fails.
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

// Why `path` cannot take an output file: an existing folder or non-regular
// file (a FIFO would block), or a folder that does not exist or cannot be written.
std::optional<std::string> unwritable(const std::string& path) {
    namespace fs = std::filesystem;
    // With an error code, status reports a missing file through its result instead of throwing.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before the regular-file check, which would also catch a folder but with a vaguer
    // message.
    if (status.type() == fs::file_type::directory)
        return "it is a folder";
    if (fs::exists(status)) {
        if (status.type() != fs::file_type::regular)
            return "not a regular file";
        // access only asks for permission, so the existing file is neither opened nor emptied. Its
        // reason is in errno and must be read before another call changes it.
        if (::access(path.c_str(), W_OK) != 0)
            return std::strerror(errno);
        return std::nullopt;
    }
    // A bare name such as "out.wav" has an empty parent, which stands for the current folder.
    const fs::path parent = fs::path(path).parent_path();
    const std::string folder = parent.empty() ? "." : parent.string();
    if (!fs::is_directory(folder, ec))
        return "no folder " + folder;
    // Creating a file in a folder takes both write and search permission on it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return folder + ": " + std::strerror(errno);
    return std::nullopt;
}

} // namespace

// Runs after the whole of argv is read, so the order of the options does not matter. The first
// broken rule is the one reported, and rules about combinations come before those that touch the
// disk.
std::optional<std::string> CommandLine::check() const {
    if (!play.empty() && story)
        return "--play and --story cannot be used together";
    if (!analyse.empty() && !demo.empty())
        return "--analyse and --demo cannot be used together";
    if (!open.empty() && (!play.empty() || story || !analyse.empty() || !demo.empty()))
        return "--open shows a menu panel; it cannot be used with --play, --story, --analyse or --demo";
    // `--analyse` does not count here, so combining it with `--chart` or `--difficulty` alone is
    // refused.
    const bool startsSong = !play.empty() || story.has_value();
    if (!chart.empty() && !startsSong)
        return "--chart needs --play or --story";
    // The stored level cannot show this: 2 is both the default and what "normal" gives. `--at 0`
    // needs its own flag for the same reason.
    if (difficultyGiven && !startsSong)
        return "--difficulty needs --play or --story";
    if (atGiven && screenshot.empty())
        return "--at needs --screenshot";
    if (!recordAudio.empty() && !headless)
        return "--record-audio needs --headless";
    if (!chart.empty()) {
        // The size limit is the one declared with the chart reader, so the two cannot drift apart.
        if (const platform::Status readable = platform::checkReadableFile(chart, CHART_JSON_LIMITS.maxBytes);
            !readable)
            return "--chart " + readable.error();
    }
    if (!contentDir.empty() && !std::filesystem::is_directory(std::filesystem::path(contentDir) / "tables"))
        return "--content-dir " + contentDir + ": not a folder of game data (no tables/ in it)";
    // Holds pointers to the members, which lets the loop recognise the report by its address.
    const std::pair<const char*, const std::string*> outputs[] = {
        {"--report", &report}, {"--screenshot", &screenshot}, {"--record-audio", &recordAudio}};
    for (const auto& [name, file] : outputs) {
        // "-" is exempt for the report alone; for the other two it is checked as a file of that
        // name.
        if (file->empty() || (*file == "-" && file == &report))
            continue;
        if (auto why = unwritable(*file))
            return std::string(name) + " " + *file + ": cannot be written (" + *why + ")";
    }
    return std::nullopt;
}

// Starts at 1 to skip the program's name. `out` is not reset first: a repeated option overwrites
// its earlier value, and after a failure the options already applied remain in it. `--help` only
// sets a flag, so a bad option beside it is still an error.
std::optional<std::string> CommandLine::parse(int argc, const char* const* argv, CommandLine& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const Option* match = nullptr;
        // Names must match whole, so "--frames=10" is unknown.
        for (const auto& option : options())
            if (arg == option.name)
                match = &option;
        if (!match)
            return "unknown option " + arg + " (see --help)";
        std::string value;
        if (match->argument) {
            if (i + 1 >= argc)
                return arg + " needs " + match->argument;
            // Taken as it stands, even with a leading dash, which is what lets "-120" and "-" be
            // values.
            value = argv[++i];
        }
        if (!match->apply(out, value))
            return "bad value for " + arg + ": \"" + value + "\"";
        // Or-ed with the old value so that later options do not clear it.
        out.difficultyGiven = out.difficultyGiven || arg == "--difficulty";
        out.atGiven = out.atGiven || arg == "--at";
    }
    return out.check();
}

std::string CommandLine::usage() {
    std::ostringstream text;
    text << "usage: singoff [options]\n\nThe Singoff rhythm game.\n\noptions:\n";
    for (const auto& option : options()) {
        std::string left = std::string("  ") + option.name;
        if (option.argument)
            left += std::string(" ") + option.argument;
        // Help texts start at column 24: "  --help" is 8 characters and gets 16 spaces. A left
        // part of 24 or more gets a single space, as the unsigned subtraction would otherwise give
        // 0 or wrap round.
        text << left << std::string(left.size() < 24 ? 24 - left.size() : 1, ' ') << option.help << "\n";
    }
    return text.str();
}

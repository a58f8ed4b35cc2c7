/*
 * Turns script text into the lists that InputScriptPlayer walks: key events for the whole run and
 * lane events grouped by song number. read() loads the file and hands its text to parse(), which
 * works line by line and gives up at the first bad one, so a caller gets a complete script or an
 * error. Both kinds of list come out in time order, which the player relies on.
 */
#include "app/InputScript.h"

#include <charconv>
#include <sstream>

#include "platform/files/TextFile.h"
#include "platform/input/SdlKeys.h"

namespace {

bool parseNumber(const std::string& text, double& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end check refuses a word that is a number only in part: "12ms" converts to 12 but stops
    // at the m, so it fails.
    return error == std::errc{} && end == text.data() + text.size();
}

bool parseInt(const std::string& text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

bool parseDirection(const std::string& text, bool& down) {
    if (text != "down" && text != "up")
        return false;
    down = text == "down";
    return true;
}

} // namespace

platform::Result<InputScript> InputScript::read(const std::string& path) {
    auto text = platform::readTextFile(path);
    if (!text)
        return platform::Error{path + ": " + text.error()};
    return parse(*text, path);
}

platform::Result<InputScript> InputScript::parse(std::string_view text, const std::string& name) {
    InputScript script;
    int song = 1;
    int lineNumber = 0;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // The line is captured by reference, so a message quotes it as it stands at the failure,
        // with its comment already cut off.
        const auto fail = [&](const std::string& why) {
            return platform::Error{name + ":" + std::to_string(lineNumber) + ": " + why + ": " + line};
        };
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w.empty())
            continue;

        if (w[0] == "song") {
            int n = 0;
            if (w.size() != 2 || !parseInt(w[1], n) || n < 1)
                return fail("expected song <n>, n from 1");
            // Numbers may skip ahead but not go back. Naming the current song again passes only
            // while it has no lane events: "song 1" may open a script, but not follow a lane line
            // of song 1.
            if (n < song || (n == song && script.songs.contains(n)))
                return fail("songs out of order");
            song = n;
            continue;
        }
        double ms = 0;
        if (!parseNumber(w[0], ms))
            return fail("expected a time in milliseconds");
        // A key line with a word missing, such as "100 key a", falls through to the lane branch
        // and fails there, where the message shows both forms.
        if (w.size() == 4 && w[1] == "key") {
            const auto key = platform::keyFromName(w[2]);
            if (!key)
                return fail("not a key the game binds: " + w[2]);
            bool down = false;
            if (!parseDirection(w[3], down))
                return fail("expected down or up");
            if (ms < 0)
                return fail("a key time counts from start-up and cannot be negative");
            // Key times are compared across song blocks, since they share one clock; equal times
            // pass.
            if (!script.keys.empty() && ms < script.keys.back().ms)
                return fail("times out of order");
            script.keys.push_back({ms, *key, down});
            continue;
        }
        int lane = 0;
        bool down = false;
        if (w.size() != 3 || !parseInt(w[1], lane) || !parseDirection(w[2], down))
            return fail("expected <song-ms> <lane> down|up or <ms> key <name> down|up");
        if (lane < 0 || lane > 3)
            return fail("lane outside 0-3");
        auto& events = script.songs[song];
        if (!events.empty() && ms < events.back().songMs)
            return fail("times out of order");
        events.push_back({ms, lane, down});
    }
    return script;
}

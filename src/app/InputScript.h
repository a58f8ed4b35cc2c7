#pragma once
// An input script (--input FILE): presses and releases stamped with the time
// they happen, for tests and tools. `#` starts a comment; each other line is
//   <song-ms> <lane 0-3> down|up        on the song clock of the song in play
//   <ms> key <SDL key name> down|up     milliseconds since start-up
// where a controller's button is named "pad:" and SDL's name for it ("pad:a").
// Lane lines belong to the first song of the run until a line `song <n>`
// starts the block of the n-th song. Times never go back within a block, nor
// from one key line to the next.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/input/Key.h"

struct InputScript {
    struct LaneEvent {
        double songMs;
        int lane;
        bool down;
    };
    struct KeyEvent {
        double ms;
        platform::Key key;
        bool down;
    };

    std::vector<KeyEvent> keys;
    // Lane events of each song of the run, by its number (1 for the first).
    std::map<int, std::vector<LaneEvent>> songs;

    // Reads a script file; a failure names the file and, for a bad line, the line.
    static platform::Result<InputScript> read(const std::string& path);
    // Parses script text; `name` is the file it came from, for messages.
    static platform::Result<InputScript> parse(std::string_view text, const std::string& name);
};

#pragma once
// Diagnostic log lines. The game-state object switches them off after start-up,
// so a normal run prints none; problems the player must know about are
// reported separately (see Log::problem), never through this switch.
#include <string_view>

namespace platform {

class Log {
public:
    // Writes one diagnostic line to stderr while the log is enabled.
    static void line(std::string_view text);
    // Reports a problem (unreadable chart, corrupt save, missing asset) on
    // stderr whatever the switch says.
    static void problem(std::string_view text);
    // Turns diagnostic lines on or off for the rest of the run.
    static void setEnabled(bool enabled);
    static bool enabled();
    // Test hook: every line, diagnostic or problem, is also passed here.
    using Sink = void (*)(std::string_view text, bool isProblem);
    static void setSink(Sink sink);
};

} // namespace platform

#pragma once
// Diagnostic log lines. The app sets the policy through the engine
// (Engine::setLogPolicy), so a normal run prints none after start-up; problems
// the player must know about are reported separately (see Log::problem),
// whatever the policy.
#include <string_view>

namespace platform {

// Which lines a run prints: diagnostic lines too, or only problems.
enum class LogPolicy { DiagnosticLines, ProblemsOnly };

class Log {
  public:
    // Writes one diagnostic line to stderr while the log is enabled.
    static void line(std::string_view text);
    // Reports a problem (unreadable chart, corrupt save, missing asset) on
    // stderr whatever the switch says.
    static void problem(std::string_view text);
    // Turns diagnostic lines on or off for the rest of the run (tests, tools;
    // the game sets it through Engine::setLogPolicy).
    static void setEnabled(bool enabled);
    static bool enabled();
    // Whether a diagnostic line goes anywhere: a caller skips building one nobody reads.
    static bool listening();
    // Test hook: every line, diagnostic or problem, is also passed here.
    using Sink = void (*)(std::string_view text, bool isProblem);
    static void setSink(Sink sink);
};

} // namespace platform

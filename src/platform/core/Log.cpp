/*
 * Sends log text to stderr and to an optional sink; the sink receives diagnostic lines even while
 * the switch keeps them off stderr.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace platform {
namespace {
bool g_enabled = true;
Log::Sink g_sink = nullptr;
} // namespace

void Log::line(std::string_view text) {
    if (g_sink)
        g_sink(text, false);
    if (!g_enabled)
        return;
    // The explicit length matters: a string_view need not end in a null character.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

void Log::problem(std::string_view text) {
    if (g_sink)
        g_sink(text, true);
    std::fprintf(stderr, "singoff: %.*s\n", static_cast<int>(text.size()), text.data());
}

void Log::setEnabled(bool enabled) {
    g_enabled = enabled;
}
bool Log::enabled() {
    return g_enabled;
}
bool Log::listening() {
    return g_enabled || g_sink != nullptr;
}
void Log::setSink(Sink sink) {
    g_sink = sink;
}

} // namespace platform

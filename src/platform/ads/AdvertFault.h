#pragma once
// Faults the house advert service can be told to show, for tests and demos.
#include <optional>
#include <string_view>

namespace platform {

enum class AdvertFault {
    // Every load fills and every advert displays.
    Ok,
    // Every load ends without an advert.
    NoFill,
    // No network: reachability says so and every load fails.
    Offline,
    // Loads fill, but every show fails to display.
    FailDisplay,
    // Every other load and every other show fails, starting with the first.
    Flaky,
};

// The fault named "ok", "nofill", "offline", "fail-display" or "flaky".
std::optional<AdvertFault> parseAdvertFault(std::string_view name);

} // namespace platform

/*
 * Builds the folder path from the environment, falling back to the current directory when HOME is
 * unset or empty too.
 */
#include "platform/prefs/StoreFolder.h"

#include <cstdlib>
#include <string_view>

namespace platform {

std::string defaultStoreFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome)
        return std::string(dataHome) + "/singoff";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/singoff";
}

} // namespace platform

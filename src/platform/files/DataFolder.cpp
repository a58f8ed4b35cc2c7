#include "platform/files/DataFolder.h"

namespace platform {

// The one file built with SINGOFF_DATA_DIR, so changing the folder rebuilds
// this file alone.
std::string builtInDataFolder() {
    return SINGOFF_DATA_DIR;
}

} // namespace platform

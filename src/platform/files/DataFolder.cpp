#include "platform/files/DataFolder.h"

#include <utility>

namespace platform {
namespace {
std::string& folder() {
    static std::string path = SINGOFF_DATA_DIR;
    return path;
}
} // namespace

const std::string& dataDir() {
    return folder();
}

void setDataDir(std::string path) {
    folder() = std::move(path);
}

std::string dataPath(std::string_view relative) {
    std::string path = folder();
    path += '/';
    path += relative;
    return path;
}

} // namespace platform

#pragma once
// Where the game's read-only data files live (content/ staged at build time).
#include <string>
#include <string_view>

namespace platform {

// The read-only data folder: SINGOFF_DATA_DIR unless setDataDir changed it.
const std::string& dataDir();
// Replaces the data folder for the rest of the run (a command-line option, a test).
void setDataDir(std::string path);
// dataDir() + "/" + relative.
std::string dataPath(std::string_view relative);

} // namespace platform

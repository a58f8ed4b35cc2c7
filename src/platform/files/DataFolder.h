#pragma once
// Where this build staged the game's read-only data files (content/ plus the
// rendered audio and baked art). The engine starts from it unless told
// otherwise (EngineConfig::dataFolder, --content-dir); game code asks the
// engine (Engine::dataFolder, Engine::dataPath), never this.
#include <string>

namespace platform {

// The data folder of this build.
std::string builtInDataFolder();

} // namespace platform

#pragma once
// The analyser's sample files, rendered by sox at build time (see CMakeLists.txt).
#include <filesystem>
#include <string>

inline std::string sample(const char* name) {
    return (std::filesystem::path(SINGOFF_ANALYSIS_AUDIO) / name).string();
}

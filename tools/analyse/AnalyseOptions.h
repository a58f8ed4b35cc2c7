#pragma once
// The command line of singoff-analyse.
#include "analysis/OfflineAnalysis.h"

#include <string>

struct AnalyseOptions {
    std::string file;
    // Empty: the game's analysis folder.
    std::string outputFolder;
    AnalysisSettings settings;
    bool help = false;

    // The options, or a message naming what is wrong.
    static platform::Result<AnalyseOptions> Parse(int argc, const char* const* argv);
    static std::string Usage();
};

#pragma once
// The analysis scene, for looking at what the analysis makes of a song: the
// song plays with its 12 band sliders, the peak display and the note marker
// while its bands are recorded; then its peak and note assets are computed and
// stored. The demo scene drops markers from a song's stored notes.
#include "analysis/OfflineAnalysis.h"

#include <functional>
#include <string>

namespace platform {
class Engine;
}

inline constexpr const char* ANALYSIS_SCENE = "Analysis";
inline constexpr const char* ANALYSIS_DEMO_SCENE = "AnalysisDemo";

struct AnalysisSceneRequest {
    // A song's text name (its Music/ track) or the path of an audio file.
    std::string song;
    // Where the assets are stored and read.
    std::string folder;
    AnalysisSettings settings;
    // Called once the analysis is stored, or once the demo's song has ended.
    std::function<void()> onFinished;
};

// Registers the analysis scene for the request; fails when the song cannot be read.
platform::Status registerAnalysisScene(platform::Engine& engine, AnalysisSceneRequest request);
// Registers the demo scene; fails when the song or its stored notes cannot be read.
platform::Status registerAnalysisDemoScene(platform::Engine& engine, AnalysisSceneRequest request);

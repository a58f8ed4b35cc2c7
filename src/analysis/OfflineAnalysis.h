#pragma once
// The three analysis stages run on a decoded clip without playing it: the
// clip goes through a silent mixer frame by frame, so every band sample is
// taken from exactly the spectrum the mixer reports at that playback time
// while the song plays in the game.
#include "analysis/SO_Bands.h"
#include "analysis/SO_Notes.h"
#include "analysis/SO_Peaks.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Result.h"

#include <memory>
#include <string>

// What a person can choose for the later stages.
struct AnalysisSettings {
    int bpm = 90;
    int baseBand = 2;
    bool fillTheGap = false;
    bool smooth = false;
};

// The three assets of one song, linked.
struct AnalysisAssets {
    std::shared_ptr<SO_Bands> bands;
    std::shared_ptr<SO_Peaks> peaks;
    std::shared_ptr<SO_Notes> notes;
};

class OfflineAnalysis {
  public:
    // The frame the game runs at while it records (the engine's fixed headless step).
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;
    // Longest song analysed.
    static constexpr float MAX_SECONDS = 3600.0f;

    // Asset names of a song: "<song>_Bands", "<song>_Peaks", "<song>_Notes".
    static std::string BandsName(const std::string& song) { return song + "_Bands"; }
    static std::string PeaksName(const std::string& song) { return song + "_Peaks"; }
    static std::string NotesName(const std::string& song) { return song + "_Notes"; }

    // Why a clip cannot be analysed (no audio, too long), or success.
    static platform::Status Check(const platform::AudioClip& clip, const std::string& file);
    // The band asset the recorder would make of the whole clip played from the start.
    static std::shared_ptr<SO_Bands> RecordBands(std::shared_ptr<const platform::AudioClip> clip,
                                                 const std::string& song, bool smooth);
    // Peaks and notes of a recorded band asset.
    static AnalysisAssets Derive(std::shared_ptr<SO_Bands> bands, const std::string& song,
                                 const AnalysisSettings& settings);
};

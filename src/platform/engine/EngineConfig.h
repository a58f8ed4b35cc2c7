#pragma once
// How a fully equipped Engine is set up: its clock, data folder, seed and
// whether it shows a window and plays to the sound card, and where the
// advert service finds its settings.
#include "platform/engine/FrameClock.h"
#include "platform/files/DataFolder.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

struct EngineConfig {
    // Frame durations; a FixedClock of 1/60 s when null.
    std::unique_ptr<FrameClock> clock;
    // The read-only data folder asset addresses resolve into.
    std::filesystem::path dataFolder = builtInDataFolder();
    // Seed of engine.random().
    std::uint64_t seed = 0x5eed;
    // No window and no audio device.
    bool headless = true;
    // Decode assets on a worker thread (the windowed game); off gives the same
    // completion frame on every run.
    bool decodeOnWorker = false;
    // The window's size in pixels, and the frame size of headless runs and screenshots.
    int width = 1280;
    int height = 720;
    // With headless: everything the game plays is written to this WAV file.
    std::string recordAudioPath;
    // The advert settings file, within the data folder; the house advert
    // service reads it when the game initialises it.
    std::string advertSettings = "tables/ads.json";
};

} // namespace platform

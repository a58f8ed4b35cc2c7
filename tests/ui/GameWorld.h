#pragma once
// A headless game for the loader, popup and scene tests: the engine with its
// services on a fixed 1/60 s clock, a data folder holding the real content
// tables and characters plus tiny silent songs, and helpers to run frames.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/TempFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"

class GameWorld {
  public:
    GameWorld();
    ~GameWorld();

    TempFolder data;
    platform::Engine engine;

    // The engine settings of a test: headless, fixed clock, decoding on the
    // main thread so completions land in the same frame on every run.
    static platform::EngineConfig configFor(const TempFolder& folder);

    // Runs `count` frames.
    void frames(int count);
    // Runs frames until `done` holds (checked after each frame); the number of
    // frames run, or -1 when `limit` frames were not enough.
    int runUntil(const std::function<bool()>& done, int limit = 900);
    // Frames of real time on the fixed clock.
    static int framesFor(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

    // A silent 16-bit WAV of `seconds` at `relative` in the data folder.
    void writeSilence(const std::string& relative, float seconds);
    // Music and vocal tracks of a song by its text name.
    void writeSongAudio(const std::string& textName, bool voices);
};

#pragma once
// Class-level holder of the song tempo and of the tempo map of an older song
// record. The gameplay does not consult it.
#include "chart/BPMChangeEvent.h"
#include "chart/SwagSong.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <vector>

class Conductor {
  public:
    static inline std::int32_t bpm = 100;
    // Length of a beat in milliseconds: 60 / bpm * 1000.
    static inline float crochet = 600;
    // Length of a sixteenth step in milliseconds: crochet / 4.
    static inline float stepCrochet = 150;
    static inline float songPosition = 0;
    static inline float lastSongPos = 0;
    static inline float offset = 0;
    // Hit window in frames at 60 frames per second.
    static inline std::int32_t safeFrames = 10;
    // Hit window in milliseconds: safeFrames / 60 * 1000.
    static inline float safeZoneOffset = static_cast<float>(10.0 / 60.0 * 1000.0);

    // Rebuilds the tempo map from the song's sections. A tempo of 0 or below
    // has no beat length: when the song's bpm, or the bpm of a section that sets
    // changeBPM, is not positive — or a section has a negative length, or the
    // steps overflow — the map is left empty and the reason returned.
    static platform::Status MapBPMChanges(const SwagSong& song);

    // Sets the tempo and the beat and step lengths. A tempo of 0 or below is
    // ignored (everything keeps its value), so no length is ever infinite.
    static void changeBPM(std::int32_t newBpm);

    // The tempo map, read-only.
    static const std::vector<BPMChangeEvent>& tempoMap() { return bpmChangeMap; }

  private:
    static inline std::vector<BPMChangeEvent> bpmChangeMap;
};

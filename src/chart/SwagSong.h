#pragma once
// The older song-level chart record, input of the tempo map (Conductor). The
// gameplay never loads it.
#include "chart/NoteEntry.h"

#include <cstdint>
#include <string>
#include <vector>

// One section of the older record.
struct SwagSection {
    std::vector<NoteEntry> sectionNotes;
    std::int32_t lengthInSteps = 0;
    std::int32_t typeOfSection = 0;
    bool mustHitSection = false;
    std::int32_t bpm = 0;
    bool changeBPM = false;
    bool altAnim = false;
};

// The older song record.
struct SwagSong {
    std::string song;
    std::vector<SwagSection> notes;
    std::int32_t bpm = 0;
    bool needsVoices = false;
    float speed = 0;
    std::string player1;
    std::string player2;
    bool validScore = false;
};

/*
 * Walks an older song's sections once, carrying a running tempo, step count and time in
 * milliseconds, and records where the tempo changes. All results are static, so every caller
 * shares one map and one tempo. The map and the current tempo are independent: building the map
 * leaves bpm, crochet and stepCrochet alone, and changeBPM leaves the map alone.
 */
#include "chart/Conductor.h"

#include "platform/core/Log.h"

#include <limits>
#include <sstream>
#include <string>

platform::Status Conductor::MapBPMChanges(const SwagSong& song) {
    // Cleared up front and filled from a local vector only at the end, so an early return never
    // leaves a partial map.
    bpmChangeMap = {};
    if (song.bpm <= 0) {
        return platform::Error{"tempo map: the song's bpm is " + std::to_string(song.bpm) + ", not a tempo"};
    }
    std::vector<BPMChangeEvent> map;
    std::int32_t curBPM = song.bpm;
    std::int64_t totalSteps = 0;
    // Real-number arithmetic, as the record's times are defined; stored as float.
    double totalPos = 0;
    for (std::size_t i = 0; i < song.notes.size(); ++i) {
        const SwagSection& section = song.notes[i];
        const std::string where = "tempo map: section " + std::to_string(i);
        // A section that repeats the current tempo adds no event.
        if (section.changeBPM && section.bpm != curBPM) {
            if (section.bpm <= 0) {
                return platform::Error{where + " changes the bpm to " + std::to_string(section.bpm) +
                                       ", not a tempo"};
            }
            curBPM = section.bpm;
            // Recorded before this section's length is added, so the event marks the section's
            // start.
            map.emplace_back(static_cast<std::int32_t>(totalSteps), static_cast<float>(totalPos), curBPM);
        }
        if (section.lengthInSteps < 0) {
            return platform::Error{where + " has a negative length (" +
                                   std::to_string(section.lengthInSteps) + " steps)"};
        }
        totalSteps += section.lengthInSteps;
        // The sum is 64-bit and tested after each section, which keeps the int32 cast of the next
        // event in range.
        if (totalSteps > std::numeric_limits<std::int32_t>::max()) {
            return platform::Error{where + ": the song is longer than 2^31 steps"};
        }
        // At 120 bpm a step lasts 60 / 120 * 1000 / 4 = 125 ms, so 16 steps add 2000 ms.
        totalPos += (60.0 / curBPM * 1000.0 / 4.0) * section.lengthInSteps;
    }
    bpmChangeMap = std::move(map);

    std::ostringstream line;
    line << "new BPM map BUDDY [";
    for (std::size_t i = 0; i < bpmChangeMap.size(); ++i) {
        const BPMChangeEvent& e = bpmChangeMap[i];
        line << (i ? ", " : "") << "{stepTime=" << e.stepTime << ", songTime=" << e.songTime
             << ", bpm=" << e.bpm << "}";
    }
    line << "]";
    platform::Log::line(line.str());
    return {};
}

void Conductor::changeBPM(std::int32_t newBpm) {
    if (newBpm <= 0)
        return;
    bpm = newBpm;
    // The 60.0 forces real division; at 150 bpm the beat is 400 ms and the step 100 ms.
    crochet = static_cast<float>(60.0 / bpm * 1000.0);
    stepCrochet = crochet / 4;
}

/*
 * Builds one song's table row from its score, taking the length from songFrames so it matches the
 * rendered tracks, ringing tail included, without rendering any audio.
 */
#include "SongTable.h"

#include "SongRenderer.h"

#include <cmath>

namespace compose {

nlohmann::ordered_json songTableEntry(const Arrangement& song) {
    const Score& score = *song.score;
    double seconds = static_cast<double>(songFrames(song)) / SAMPLE_RATE;
    return {{"nameSong", score.name},     {"idSong", score.id},
            {"textName", score.textName}, {"hasVoices", true},
            {"hasVoicesp", false},        {"valueBeat", 1000},
            {"bpm", score.bpm},           {"lengthSeconds", std::round(seconds * 100.0) / 100.0}};
}

} // namespace compose

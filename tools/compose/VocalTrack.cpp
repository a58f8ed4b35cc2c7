/*
 * Converts the score's sung notes into syllables timed in frames, one singer at a time, and sings
 * both singers into one buffer. The optional crush comes last because it scales its steps to the
 * peak of the combined track.
 */
#include "VocalTrack.h"

#include "Singer.h"

#include <algorithm>
#include <cmath>

namespace compose {
namespace {

// Gap left before a syllable that follows at once, so consecutive syllables are heard as two.
constexpr std::int64_t ARTICULATION = SAMPLE_RATE * 30 / 1000;

// Expects song.sung in step order, as gaps and slides are worked out from neighbouring notes.
std::vector<SungSyllable> syllablesOf(const Arrangement& song, Singer singer) {
    std::vector<SungSyllable> syllables;
    std::int64_t previousEnd = 0;
    const SungNote* previous = nullptr;
    for (std::size_t i = 0; i < song.sung.size(); ++i) {
        const SungNote& note = song.sung[i];
        if (note.singer != singer)
            continue;
        std::int64_t onset = song.grid.sample(note.step);
        std::int64_t end = song.grid.sample(note.step + note.steps);
        bool followed = i + 1 < song.sung.size() && song.sung[i + 1].singer == singer &&
                        song.sung[i + 1].step == note.step + note.steps;
        end -= followed ? ARTICULATION * 2 : ARTICULATION;
        // Compared in steps, because the end frames have been shortened and would no longer meet
        // the next onset.
        bool legato = previous && previous->step + previous->steps == note.step;
        // Keeps short notes audible: an 80 ms note followed at once would shrink to 20 ms, so it
        // is held at 30.
        syllables.push_back(SungSyllable{onset, std::max(onset + ARTICULATION, end), previousEnd,
                                         static_cast<double>(note.midi), note.syllable,
                                         legato ? static_cast<double>(previous->midi) : 0.0});
        previousEnd = syllables.back().endFrame;
        previous = &note;
    }
    return syllables;
}

} // namespace

StereoBuffer renderVocals(const Arrangement& song, std::size_t frames) {
    StereoBuffer out(frames);
    const Score& score = *song.score;
    sing(timbreNamed(score.opponent.timbre), syllablesOf(song, Singer::Opponent), score.opponent.pan, out);
    sing(timbreNamed(score.player.timbre), syllablesOf(song, Singer::Player), score.player.pan, out);
    if (score.sound.crush)
        bitCrush(out, 3, 24);
    return out;
}

void bitCrush(StereoBuffer& track, int hold, int levels) {
    // The tiny floor avoids dividing zero by zero on a silent track.
    float peak = 1e-6f;
    for (std::size_t i = 0; i < track.frames(); ++i)
        peak = std::max({peak, std::abs(track.left[i]), std::abs(track.right[i])});
    // Steps are relative to the peak, so a quiet track keeps as many as a loud one. With 24
    // levels, 0.51 of the peak becomes 12/24, or 0.5.
    auto quantise = [&](float x) { return std::round(x / peak * levels) / levels * peak; };
    for (std::size_t i = 0; i < track.frames(); ++i) {
        // With a hold of 3, frames 3, 4 and 5 all take the value of frame 3. The hold must be at
        // least 1, as it is a divisor.
        std::size_t held = i - i % static_cast<std::size_t>(hold);
        track.left[i] = quantise(track.left[held]);
        track.right[i] = quantise(track.right[held]);
    }
}

} // namespace compose

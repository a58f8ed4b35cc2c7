/*
 * Turns pattern strings and a laid-out song into timed tones for a Performer. Bass and keys share
 * a walker that reports each struck character with its step and held length; they then look up the
 * chord at that step and derive pitches from it. The lead's pitches come ready from the
 * arrangement. Start times and lengths are read from the song's grid, so swing and tempo changes
 * reach the three parts alike.
 */
#include "Band.h"

#include "Instrument.h"

#include <algorithm>

namespace compose {
namespace {

// Finds the first chord that starts after the step and goes back one: with chords at 0 and 8, step
// 8 gives the second. The chords must be in order and the first must start no later than the step.
const Chord& chordAt(const Arrangement& song, int step) {
    auto it = std::upper_bound(song.chords.begin(), song.chords.end(), step,
                               [](int s, const ChordSpan& span) { return s < span.step; });
    return std::prev(it)->chord;
}

// Steps a struck note lasts: itself and every '-' after it.
int heldSteps(const std::string& pattern, std::size_t at) {
    int steps = 1;
    while (at + static_cast<std::size_t>(steps) < pattern.size() &&
           pattern[at + static_cast<std::size_t>(steps)] == '-')
        ++steps;
    return steps;
}

// Stops 10 ms, or 480 frames, before the next step begins. At 120 bpm without swing, one step is
// 6000 frames and holds for 5520.
std::int64_t heldFrames(const Arrangement& song, int step, int steps) {
    return song.grid.sample(step + steps) - song.grid.sample(step) - SAMPLE_RATE / 100;
}

// Semitones above the chord's root. A chord without a fourth tone takes 10, a minor seventh, for
// '7'; '1' and unlisted characters give the root.
int interval(const Chord& chord, char degree) {
    auto tone = [&](std::size_t i) {
        return i < chord.intervals.size() ? chord.intervals[i] : chord.intervals.back();
    };
    switch (degree) {
    case '3':
        return tone(1);
    case '5':
        return tone(2);
    case '7':
        return chord.intervals.size() > 3 ? chord.intervals[3] : 10;
    case '8':
        return 12;
    default:
        return 0;
    }
}

// Walks every bar of a pattern role and calls `play` for each struck character.
template <typename Play>
void eachStrike(const Arrangement& song, const std::map<std::string, std::string>& patterns,
                std::string Part::*role, Play play) {
    for (std::size_t b = 0; b < song.bars.size(); ++b) {
        const Bar& bar = song.bars[b];
        const std::string& name = bar.part->*role;
        if (name.empty())
            continue;
        const std::string& pattern = patterns.at(name);
        // A pattern longer than a bar runs on through the part: with 32 steps, bar 1 reads from 16
        // and bar 2 from 0 again. The window is read up to index 15, so a pattern's length must be
        // a multiple of 16.
        std::size_t offset = static_cast<std::size_t>(bar.barInPart * 16) % pattern.size();
        // A held note lets go at the bar line, where the next bar's chord may differ.
        std::string window = pattern.substr(offset, 16);
        for (std::size_t s = 0; s < 16; ++s) {
            char c = window[s];
            if (c != '.' && c != '-')
                play(static_cast<int>(b) * 16 + static_cast<int>(s), c, heldSteps(window, s));
        }
    }
}

} // namespace

void playBass(const Arrangement& song, Performer& out) {
    const Score& score = *song.score;
    eachStrike(song, score.bass, &Part::bass, [&](int step, char c, int steps) {
        const Chord& chord = chordAt(song, step);
        // Folds the root into MIDI 28 to 39: root 4 gives 28, root 0 gives 36. Adding 12 keeps the
        // remainder from going negative.
        int root = 28 + (chord.root - 4 + 12) % 12;
        out.tone(score.sound.bass,
                 ToneEvent{static_cast<double>(root + interval(chord, c)), song.grid.sample(step),
                           heldFrames(song, step, steps), 0.8f, 0.0});
    });
}

void playKeys(const Arrangement& song, Performer& out) {
    const Score& score = *song.score;
    const std::string& patch = score.sound.keys;
    std::size_t arpeggio = 0;
    eachStrike(song, score.keys, &Part::keys, [&](int step, char c, int steps) {
        const Chord& chord = chordAt(song, step);
        int base = 52 + (chord.root - 4 + 12) % 12;
        std::vector<int> notes;
        // Root, fifth and octave, whatever the chord's intervals are.
        if (patch == "dist")
            notes = {base - 12, base - 5, base};
        else
            for (int i : chord.intervals)
                notes.push_back(base + i);
        std::int64_t held = heldFrames(song, step, steps);
        if (c == 'a') {
            // The counter runs on across chords and bars. With three notes, counts 0 to 2 play
            // them as they are, 3 to 5 an octave higher, and 6 starts over.
            int note = notes[arpeggio % notes.size()] + 12 * static_cast<int>((arpeggio / notes.size()) % 2);
            ++arpeggio;
            out.tone(patch, ToneEvent{static_cast<double>(note), song.grid.sample(step), held, 0.7f, 0.2});
            return;
        }
        // Chords of more than three notes are softened: four notes at 0.65 play at 0.4875 each.
        float velocity =
            (c == 'X' ? 0.85f : 0.65f) / static_cast<float>(std::max<std::size_t>(3, notes.size())) * 3.0f;
        bool strum = patch == "guitar" || patch == "dist";
        for (std::size_t i = 0; i < notes.size(); ++i) {
            // Each further note of a strum starts 320 frames later, so the third comes 640 after
            // the first.
            std::int64_t delay = strum ? static_cast<std::int64_t>(i) * SAMPLE_RATE / 150 : 0;
            // Spreads the notes from -0.35 to 0.35; the lower bound of 1 avoids dividing by zero
            // for a single note.
            double pan = -0.35 + 0.7 * static_cast<double>(i) / std::max<std::size_t>(1, notes.size() - 1);
            out.tone(patch, ToneEvent{static_cast<double>(notes[i]), song.grid.sample(step) + delay, held,
                                      velocity, pan});
        }
    });
}

void playLead(const Arrangement& song, Performer& out) {
    for (const auto& note : song.lead)
        out.tone(song.score->sound.lead,
                 ToneEvent{static_cast<double>(note.midi), song.grid.sample(note.step),
                           heldFrames(song, note.step, note.steps), 0.6f, -0.15});
}

} // namespace compose

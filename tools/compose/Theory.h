#pragma once
// Pitches, scales and chord symbols: the music theory the scores are written in.
#include <string>
#include <vector>

namespace compose {

// A chord of the score: its root pitch class and the intervals above it in semitones.
struct Chord {
    int root = 0;
    std::vector<int> intervals{0, 4, 7};
};

// Pitch class (0 = C) of a note name such as "C", "F#" or "Bb"; throws on anything else.
int pitchClass(const std::string& name);

// Semitone offsets of the seven degrees of a named scale ("major", "minor", "dorian", ...).
std::vector<int> scaleSteps(const std::string& scale);

// Parses a chord symbol: root name, then "m", "7", "maj7", "m7", "sus4", "dim", "5" (power chord).
Chord parseChord(const std::string& symbol);

// Frequency in Hz of a MIDI note number (69 = A 440 Hz), fractional numbers allowed.
double midiToHz(double midi);

} // namespace compose

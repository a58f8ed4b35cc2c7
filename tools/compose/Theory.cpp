/*
 * Translates the note, scale and chord names of a score into semitone numbers through fixed
 * tables. A name that is not in them throws ScoreError instead of falling back to a default.
 * parseChord hands its root to pitchClass, so chords and single notes accept the same spellings.
 */
#include "Theory.h"

#include "ScoreError.h"

#include <cmath>
#include <map>

namespace compose {

int pitchClass(const std::string& name) {
    static const std::map<char, int> naturals{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                              {'G', 7}, {'A', 9}, {'B', 11}};
    if (name.empty() || !naturals.contains(name[0]))
        throw ScoreError("not a note name: '" + name + "'");
    int pc = naturals.at(name[0]);
    // Accidentals add up, so "F##" gives 7.
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] == '#')
            ++pc;
        else if (name[i] == 'b')
            --pc;
        else
            throw ScoreError("not a note name: '" + name + "'");
    }
    // The remainder of a negative number is negative in C++, hence the extra 12: "Cb" is -1 and
    // wraps to 11.
    return (pc % 12 + 12) % 12;
}

std::vector<int> scaleSteps(const std::string& scale) {
    static const std::map<std::string, std::vector<int>> scales{
        {"major", {0, 2, 4, 5, 7, 9, 11}},    {"minor", {0, 2, 3, 5, 7, 8, 10}},
        {"dorian", {0, 2, 3, 5, 7, 9, 10}},   {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
        {"phrygian", {0, 1, 3, 5, 7, 8, 10}}, {"harmonic", {0, 2, 3, 5, 7, 8, 11}}};
    auto it = scales.find(scale);
    if (it == scales.end())
        throw ScoreError("unknown scale '" + scale + "'");
    return it->second;
}

Chord parseChord(const std::string& symbol) {
    // Takes all sharps and flats after the letter, so "Bbm7" splits into "Bb" and "m7". An empty
    // symbol gives an empty root, which pitchClass rejects.
    std::size_t rootLength = 1;
    while (rootLength < symbol.size() && (symbol[rootLength] == '#' || symbol[rootLength] == 'b'))
        ++rootLength;
    Chord chord;
    chord.root = pitchClass(symbol.substr(0, rootLength));
    static const std::map<std::string, std::vector<int>> qualities{
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}}, {"sus4", {0, 5, 7}}, {"sus2", {0, 2, 7}},  {"dim", {0, 3, 6}},
        {"5", {0, 7}},         {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}}, {"9", {0, 4, 7, 10, 14}}};
    // The remainder must match a key exactly; an empty one means a major triad.
    auto it = qualities.find(symbol.substr(rootLength));
    if (it == qualities.end())
        throw ScoreError("unknown chord '" + symbol + "'");
    chord.intervals = it->second;
    return chord;
}

double midiToHz(double midi) {
    // Twelve semitones double the frequency: 57 gives 220 Hz, 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

} // namespace compose

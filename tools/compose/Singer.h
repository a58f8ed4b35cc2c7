#pragma once
// A formant singing voice: a glottal source through vowel resonances, with consonants, vibrato
// and a colour of its own.
#include "StereoBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace compose {

// The colour of a voice.
struct Timbre {
    double formantScale = 1.0; // vocal-tract size: below 1 darker and bigger, above 1 smaller and brighter
    double brightness = 2600;  // corner of the source's spectral tilt, Hz
    double breath = 0.03;      // aspiration noise mixed into the source
    double vibratoHz = 5.6;
    double vibratoDepth = 0.3; // semitones
    double roughness = 0.0;    // subharmonic growl
    bool pulseSource = false;  // a square-ish source for a synthetic voice
    double gain = 1.0;
};

// The timbre of a voice named in a score: deep, tenor, bright, soprano, operatic, growl, robot.
Timbre timbreNamed(const std::string& name);

// One syllable to sing: its vowel starts at `onsetFrame`; the voice is silent again by `endFrame`.
struct SungSyllable {
    std::int64_t onsetFrame = 0;
    std::int64_t endFrame = 0;
    std::int64_t previousEndFrame =
        0; // where the voice last fell silent; consonants never reach back past it
    double midi = 60.0;
    std::string text;
    double glideFrom = 0.0; // pitch (MIDI) of the syllable sung just before, slid up or down from; 0 for none
};

// Sings the syllables into `out`, placed at `pan`.
void sing(const Timbre& timbre, const std::vector<SungSyllable>& syllables, double pan, StereoBuffer& out);

} // namespace compose

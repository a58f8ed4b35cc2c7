#pragma once
// The compact, human-editable score a song is composed from (content/scores/<song>.json).
#include "Theory.h"

#include <platform/core/Result.h>

#include <map>
#include <string>
#include <vector>

namespace compose {

// One note of a written melody: scale degree and octave shift resolved to semitones from the tonic.
struct MelodyNote {
    bool rest = false;
    int semitones = 0; // above the tonic of the singer's or instrument's octave
    int steps = 1;     // length in sixteenth steps
};

// A melody line, optionally with one syllable per sounding note.
struct Phrase {
    std::vector<MelodyNote> notes;
    std::vector<std::string> syllables;
    int bars = 0; // whole bars the phrase occupies (at least its written length)
};

// How one singer sounds: voice colour and the octave their melodies sit in.
struct SingerVoice {
    std::string character;
    std::string timbre = "tenor"; // deep, tenor, bright, soprano, robot
    int octave = 4;
    double pan = 0.0; // -1 left .. 1 right
};

// A drum pattern: per instrument a string of 16 characters a bar ('X' accent, 'x' hit, 'o' ghost, '.').
using DrumPattern = std::map<std::string, std::string>;

// One part of the form: chords per bar and the patterns its instruments play.
struct Part {
    std::string name;
    int bars = 0;
    std::vector<std::vector<Chord>> chords; // per bar, one or more chords splitting it evenly
    std::string drums, fill, bass, keys;    // pattern names; empty = silent
    std::vector<std::string> sing;          // phrases, sung by opponent, player, opponent, ...
    std::vector<std::string> lead;          // phrases the lead instrument plays one after another
    double intensity = 1.0;                 // how busy its charts are: above 1 for a climax
};

// Which synthesised instrument plays each role.
struct Sound {
    std::string kit = "acoustic";
    std::string bass = "finger";
    std::string keys = "epiano";
    std::string lead = "flute";
    int leadOctave = 5;
    bool crush = false; // bit-crushed, 8-bit-style voices
};

// A whole score.
struct Score {
    int id = 0;
    std::string name;
    std::string textName;
    int bpm = 120;
    int key = 0;
    std::vector<int> scale;
    double swing = 0.0;     // fraction of a step by which off-beat sixteenths are late
    bool loop = false;      // a seamless loop (menu music, jingles) rather than a song
    double challenge = 1.0; // scales the density of all its charts, so a story can grow harder
    Sound sound;
    SingerVoice opponent, player;
    std::map<std::string, DrumPattern> drums;
    std::map<std::string, std::string> bass, keys;
    std::map<std::string, Phrase> phrases;
    std::map<std::string, Part> parts;
    std::vector<std::string> form;
};

// Reads and checks a score file; the error names the file and the mistake.
platform::Result<Score> readScore(const std::string& path);

// Parses score JSON text; the error names the mistake.
platform::Result<Score> parseScore(const std::string& text);

} // namespace compose

#pragma once
// One element of a section's sectionNotes: a JSON array [time, lane, sustain, ...].

// The three numbers of a note entry, read as doubles; elements after the third
// are ignored (chart editors put note kinds and other data there).
struct NoteEntry {
    // Note time in milliseconds from the start of the music.
    double strumTime = 0;
    // Lane as written: 0 left, 1 down, 2 up, 3 right; other values never show.
    double noteData = 0;
    // Sustain length in milliseconds; 0 for a tap note.
    double sustainLength = 0;

    bool operator==(const NoteEntry&) const = default;
};

// Beyond these a chart is corrupt, not merely odd: about 27 hours of music, and a
// lane number far outside any chart editor's (keeps the int32 conversion defined).
inline constexpr double MAX_ABS_NOTE_MS = 1e8;
inline constexpr double MAX_ABS_LANE = 1000;

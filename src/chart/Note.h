#pragma once
// One playable note, built from a note entry by the note-list builder and carried
// by its arrow.
#include <cstdint>
#include <optional>

class Note {
  public:
    // Width of an arrow in the original editor; nothing consults it.
    static constexpr float swagWidth = 112;

    // Note time in milliseconds.
    float strumTime = 0;
    // true: the player must hit it; false: the opponent's, played automatically.
    bool mustPress = false;
    // Lane 0 left, 1 down, 2 up, 3 right; any other value never becomes an arrow.
    std::int32_t noteData = 0;
    bool canBeHit = false;
    bool tooLate = false;
    bool wasGoodHit = false;
    // Index, in the list that owns the notes, of the note built just before this
    // one in chart order; the note's own index for the first one. An index rather
    // than a pointer so that it cannot dangle when the list moves or sorts.
    int prevNote = 0;
    // Sustain length in milliseconds.
    float sustainLength = 0;
    // Whether this is a piece of a sustain trail; the builder makes plain notes.
    bool isSustainNote = false;
    // Score weight: 1, or 0.2 for a sustain piece.
    float noteScore = 1;

    // selfIndex is the index the note will have in its list; prevNote defaults to
    // it (the note refers to itself). mustPress and sustainLength are set after.
    Note(float strumTime, std::int32_t noteData, int selfIndex, std::optional<int> prevNote = std::nullopt,
         bool sustainNote = false);

    bool operator==(const Note&) const = default;
};

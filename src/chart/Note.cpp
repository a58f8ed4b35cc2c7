/*
 * Constructs a note whose prevNote is a usable index even when no predecessor is given.
 */
#include "chart/Note.h"

Note::Note(float strumTime, std::int32_t noteData, int selfIndex, std::optional<int> prevNote,
           bool sustainNote)
    : strumTime(strumTime), noteData(noteData), prevNote(prevNote.value_or(selfIndex)),
      isSustainNote(sustainNote) {
    noteScore = 1;
    if (isSustainNote)
        noteScore *= 0.2f;
}

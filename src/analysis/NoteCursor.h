#pragma once
// Walks a note list forward with the song's time and reports each time the
// time enters a new note interval: the rule the note marker and the demo
// player share.
#include <vector>

class NoteCursor {
  public:
    // Index of the note the cursor stands on; only moves forward.
    int lastId = 0;
    int countNotes = 0;
    // Reports made so far.
    int countShowNotes = 0;

    // Back to the first of `count` notes.
    void Reset(int count);
    // True once for every note 1 to countNotes - 2 that `time` has passed since
    // the last call (several passed at once give one report, for the latest).
    bool ExistsNote(const std::vector<float>& notes, float time);
};

/*
 * Steps an index over ascending note times until the given time lies between the current note and
 * the next, and reports only if the index moved.
 */
#include "analysis/NoteCursor.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <string>

void NoteCursor::Reset(int count) {
    countNotes = count;
    lastId = 0;
    countShowNotes = 0;
}

bool NoteCursor::ExistsNote(const std::vector<float>& notes, float time) {
    const int usable = std::min(countNotes, static_cast<int>(notes.size()));
    // The last note has no successor to close its interval, so it is never reported.
    if (lastId >= usable - 1)
        return false;
    bool advanced = false;
    while (true) {
        if (notes[static_cast<std::size_t>(lastId)] > time)
            return false;
        const float next = notes[static_cast<std::size_t>(lastId + 1)];
        if (next > time) {
            // Still in the interval of an earlier call, so the note is not reported twice.
            if (!advanced)
                return false;
            platform::Log::line("note " + std::to_string(lastId) + " at " +
                                std::to_string(notes[static_cast<std::size_t>(lastId)]) + " (next " +
                                std::to_string(next) + ") reached at " + std::to_string(time));
            // With notes 1, 2, 3, 4 and the cursor at 0, a time of 3.5 skips note 1 and reports
            // note 2 once.
            ++countShowNotes;
            return true;
        }
        ++lastId;
        advanced = true;
        if (lastId >= usable - 1)
            return false;
    }
}

#pragma once
// An engine service through which whoever wants song outcomes (the command
// line's report) hears of them; without it the song controller reports nothing.
#include <functional>

#include "gameplay/SongSummary.h"

struct SongReports {
    // A song ended; `runOver` when its popup (or a notice) closes the run.
    std::function<void(SongSummary summary, bool runOver)> songEnded;
};

#include "analysis/PlayableCharts.h"

#include <cstdio>

namespace playable_charts {

// Notes the player plays in a chart: those of the sections that are the player's.
std::size_t playerNotes(const RootBattle& chart) {
    std::size_t notes = 0;
    for (const NoteBattle& section : chart.song.notes)
        if (section.mustHitSection)
            notes += section.sectionNotes.size();
    return notes;
}

// Why the charts made from `file` (`seconds` long) cannot be played, naming the file; empty when
// every level gives the player notes to play.
std::string problem(const ChartMaker::Charts& charts, const std::string& file, double seconds) {
    bool everyLevelPlays = true;
    for (const RootBattle& level : charts.levels)
        everyLevelPlays = everyLevelPlays && playerNotes(level) > 0;
    if (charts.onsets >= LEAST_ONSETS && charts.onGrid >= LEAST_ON_GRID && everyLevelPlays)
        return {};
    if (seconds < TOO_SHORT_SECONDS ||
        (seconds < SHORT_SECONDS && charts.onsets >= LEAST_ONSETS && !everyLevelPlays)) {
        char length[32];
        std::snprintf(length, sizeof length, "%.1f", seconds);
        return file + ": only " + length + " s long, too short to chart";
    }
    if (charts.onsets < LEAST_ONSETS)
        return file + ": no notes to chart (silence?)";
    if (charts.onGrid < LEAST_ON_GRID)
        return file +
               ": no beat to chart (noise?): " + std::to_string(static_cast<int>(charts.onGrid * 100.0f)) +
               " % of its attacks are on a beat grid";
    return file + ": no notes for the player to chart (silence?)";
}

} // namespace playable_charts

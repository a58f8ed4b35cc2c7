#pragma once
// Whether the charts the chart maker made from a song's audio can be played:
// the game refuses a song without them, and singoff-chart writes none, by the
// same rule. It sits with the chart maker, so the offline tool shares it without the game.
#include <cstddef>
#include <string>

#include "analysis/ChartMaker.h"

namespace playable_charts {

// Fewer onsets than this is silence or a hum: nothing a chart could follow.
constexpr std::size_t LEAST_ONSETS = 8;
// Music puts about two thirds of its attacks near the eighths of its beat grid; noise, at chance,
// a fifth to a quarter.
constexpr float LEAST_ON_GRID = 0.4f;
// Shorter than this, a song holds no notes once the last second and a half is kept clear: too
// short, whatever it sounds like. Up to the longer bound, music whose notes all fall in that last
// stretch is too short too, rather than silent.
constexpr double TOO_SHORT_SECONDS = 2.0;
constexpr double SHORT_SECONDS = 10.0;

// Notes the player plays in a chart: those of the sections that are the player's.
std::size_t playerNotes(const RootBattle& chart);

// Why the charts made from `file` (`seconds` long) cannot be played, naming the file; empty when
// every level gives the player notes to play.
std::string problem(const ChartMaker::Charts& charts, const std::string& file, double seconds);

} // namespace playable_charts

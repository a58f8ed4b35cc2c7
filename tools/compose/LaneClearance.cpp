#include "LaneClearance.h"

#include <algorithm>

namespace compose {
namespace {

// The game's arrow geometry (world units): arrows travel 8.6 units from spawn to receptor in 2.4 s,
// times the difficulty's speed factor from the configuration table.
constexpr double TRAVEL_UNITS = 8.6;
constexpr double TRAVEL_MS = 2400.0;
// Boxes in the arrow's own units, drawn at 0.6 (player) or 0.4 (opponent); the receptor's box is
// 0.2 units tall.
constexpr double PLAYER_SCALE = 0.6;
constexpr double OPPONENT_SCALE = 0.4;
constexpr double RECEPTOR_HALF = 0.1;
constexpr double TAP_HALF = 1.5;
constexpr double TRAIL_AHEAD = 1.0;
// A sustain becomes a trail past 0.44 s; each second beyond 0.22 s is 10 units of trail.
constexpr double TRAIL_FROM_MS = 440.0;
constexpr double TRAIL_START_MS = 220.0;
constexpr double TRAIL_UNITS_PER_MS = 0.01;
// A finger lets go a little after the trail's end has passed.
constexpr double RELEASE_AFTER_MS = 100.0;
// Room for a frame or two of timing on both sides.
constexpr double MARGIN_MS = 50.0;

double speedFactor(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return 1.0;
    case Difficulty::Normal:
        return 0.85;
    case Difficulty::Hard:
        return 0.7;
    }
    return 1.0;
}

bool trails(const ChartNote& note) {
    return note.sustainMs > TRAIL_FROM_MS;
}

} // namespace

LaneClearance::LaneClearance(Difficulty difficulty)
    : unitsPerMs_(TRAVEL_UNITS / (TRAVEL_MS * speedFactor(difficulty))) {}

double LaneClearance::entersMs(const ChartNote& note, bool player) const {
    double scale = player ? PLAYER_SCALE : OPPONENT_SCALE;
    double ahead = (trails(note) ? TRAIL_AHEAD : TAP_HALF) * scale + RECEPTOR_HALF;
    return note.timeMs - ahead / unitsPerMs_;
}

double LaneClearance::freeFromMs(const ChartNote& note, bool player) const {
    double scale = player ? PLAYER_SCALE : OPPONENT_SCALE;
    if (!trails(note))
        return note.timeMs + (TAP_HALF * scale + RECEPTOR_HALF) / unitsPerMs_ + MARGIN_MS;
    double trail = (note.sustainMs - TRAIL_START_MS) * TRAIL_UNITS_PER_MS * scale;
    double leaves = note.timeMs + (trail + RECEPTOR_HALF) / unitsPerMs_;
    double released = player ? note.timeMs + trail / unitsPerMs_ + RELEASE_AFTER_MS : leaves;
    return std::max(leaves, released) + MARGIN_MS;
}

} // namespace compose

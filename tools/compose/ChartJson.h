#pragma once
// The two chart document forms the game reads: the battle form and the version-4 form.
#include "Chart.h"

#include <nlohmann/json.hpp>

namespace compose {

// The battle-form document of a chart.
nlohmann::ordered_json battleChartJson(const Chart& chart, const Score& score, Difficulty difficulty);

// The version-4 document of a chart.
nlohmann::ordered_json version4ChartJson(const Chart& chart, const Score& score, Difficulty difficulty);

// Song ids whose charts are written in the version-4 form.
bool usesVersion4(int songId);

} // namespace compose

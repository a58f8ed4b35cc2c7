#pragma once
// Reading chart files into their records. Every failure is a value naming the
// file and the reason (missing, unreadable, too large, not JSON, nested too
// deeply, a member of the wrong type, a bad note entry with its section and
// entry index); a record is only returned when every member read cleanly.
#include "chart/BattleChart.h"
#include "chart/Version4Chart.h"
#include "platform/core/Result.h"
#include "platform/json/JsonLimits.h"

#include <string>
#include <string_view>
#include <variant>

// Ceilings for chart text: far above a real chart (10,000 notes are ~0.3 MB,
// 6 levels deep), low enough that a hostile file cannot exhaust memory.
inline constexpr platform::JsonLimits CHART_JSON_LIMITS{std::size_t{8} << 20, 64};

// A loaded chart in the form its song id chose.
using LoadedChart = std::variant<RootBattle, Version4::Root>;

// Parses chart text; sourceName (a path) starts every error message.
platform::Result<RootBattle> parseBattleChart(std::string_view text, std::string_view sourceName);
platform::Result<Version4::Root> parseVersion4Chart(std::string_view text, std::string_view sourceName);

// Reads and parses the chart file at path.
platform::Result<RootBattle> readBattleChart(const std::string& path);
platform::Result<Version4::Root> readVersion4Chart(const std::string& path);

// Reads the chart of a song (its id picks the form, its text name and the
// difficulty suffix the file) from the data folder.
platform::Result<LoadedChart> readChartFor(std::string_view dataFolder, int idMusic,
                                           std::string_view songName, std::string_view difficultySuffix);

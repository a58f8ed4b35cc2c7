#pragma once
// Everything that differs by difficulty besides the arrow speed (the
// configuration's speed list): the name shown and typed, the chart file's
// suffix and the colour of the song screen's difficulty label.
#include <optional>
#include <span>
#include <string_view>

#include "platform/core/Color.h"
#include "state/DIFFICULT.h"

struct DifficultyEntry {
    DIFFICULT value = DIFFICULT::None;
    // "easy", "normal", "hard": shown on the song screen, typed on the command line, written in reports.
    std::string_view name;
    // Ends the chart file's stem: "Data/<song>-easy.json".
    std::string_view fileSuffix;
    platform::Color colour;
};

// Easy, normal and hard, in that order.
std::span<const DifficultyEntry> difficulties();
// The entry of `difficult`, or nullptr for a value outside the table.
const DifficultyEntry* findDifficulty(DIFFICULT difficult);
// The difficulty called `name`, or nothing.
std::optional<DIFFICULT> difficultyNamed(std::string_view name);
// The chart-file suffix of `difficult`; a value outside the table reads the easy chart.
std::string_view chartSuffix(DIFFICULT difficult);

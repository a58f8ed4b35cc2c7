/*
 * Answers each lookup from one constant table scanned front to back; the returned spans, pointers
 * and views refer to static storage and stay valid for the whole run.
 */
#include "state/Difficulties.h"

#include <array>

namespace {

// Easy must stay first: chartSuffix falls back to the front row.
constexpr std::array<DifficultyEntry, 3> TABLE{{
    {DIFFICULT::easy, "easy", "-easy", platform::Color::fromBytes(84, 255, 255, 255)},
    {DIFFICULT::normal, "normal", "-normal", platform::Color::fromBytes(0, 255, 8, 255)},
    {DIFFICULT::hard, "hard", "-hard", platform::Color::fromBytes(255, 96, 96, 255)},
}};

} // namespace

std::span<const DifficultyEntry> difficulties() {
    return TABLE;
}

const DifficultyEntry* findDifficulty(DIFFICULT difficult) {
    for (const DifficultyEntry& entry : TABLE)
        if (entry.value == difficult)
            return &entry;
    return nullptr;
}

// The match is exact and case-sensitive: "hard" is found, "Hard" gives nullopt.
std::optional<DIFFICULT> difficultyNamed(std::string_view name) {
    for (const DifficultyEntry& entry : TABLE)
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

std::string_view chartSuffix(DIFFICULT difficult) {
    const DifficultyEntry* entry = findDifficulty(difficult);
    return (entry != nullptr ? *entry : TABLE.front()).fileSuffix;
}

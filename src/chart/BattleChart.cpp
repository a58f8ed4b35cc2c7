/*
 * Defines SongBattle's special members where the full JSON header is included, as its vector of
 * JSON values needs the complete type.
 */
#include "chart/BattleChart.h"

#include <nlohmann/json.hpp>

SongBattle::SongBattle() = default;
SongBattle::SongBattle(const SongBattle&) = default;
SongBattle::SongBattle(SongBattle&&) noexcept = default;
SongBattle& SongBattle::operator=(const SongBattle&) = default;
SongBattle& SongBattle::operator=(SongBattle&&) noexcept = default;
SongBattle::~SongBattle() = default;

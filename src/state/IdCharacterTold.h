#pragma once
// Which side speaks a dialogue line: NormalId and PlayerId on the player's side,
// NpcId on the opponent's side.
#include <cstdint>

enum class IdCharacterTold : std::int32_t {
    NormalId = 0,
    PlayerId = 1,
    NpcId = 2,
};

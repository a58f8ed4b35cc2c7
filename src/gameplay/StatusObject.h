#pragma once
// What a character is doing: idle, singing one lane (2 left … 5 right) or the
// miss pose. Shared by the opponent, the partner and the player.
#include <cstdint>

enum class StatusObject : std::int32_t {
    None = 0,
    Idle = 1,
    Singing_Left = 2,
    Singing_Down = 3,
    Singing_Up = 4,
    Singing_Right = 5,
    Singing_Fail = 6,
};

// The singing status of lane 0–3 (left, down, up, right).
constexpr StatusObject singingStatusForLane(int lane) {
    return static_cast<StatusObject>(static_cast<int>(StatusObject::Singing_Left) + lane);
}

// The lane 0–3 a singing status stands for, or -1 for any other status.
constexpr int laneOfStatus(StatusObject status) {
    const int value = static_cast<int>(status);
    return value >= 2 && value <= 5 ? value - 2 : -1;
}

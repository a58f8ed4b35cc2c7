#pragma once
// The judgement of a press, from the distance between arrow and receptor.
#include <cstdint>

enum class Type_EffectText : std::int32_t {
    None = 0,
    Sick = 1,
    Good = 2,
    Bad = 3,
    Shit = 4,
    Miss = 5,
};

// Judgement windows in world units of arrow-to-receptor distance; each bound
// belongs to the worse judgement (exactly 0.1 is Good).
inline constexpr float SICK_DISTANCE = 0.1f;
inline constexpr float GOOD_DISTANCE = 0.2f;
inline constexpr float BAD_DISTANCE = 0.3f;

// The judgement of a press at `distance` world units from the receptor.
constexpr Type_EffectText judgementForDistance(float distance) {
    if (distance < SICK_DISTANCE)
        return Type_EffectText::Sick;
    if (distance < GOOD_DISTANCE)
        return Type_EffectText::Good;
    if (distance < BAD_DISTANCE)
        return Type_EffectText::Bad;
    return Type_EffectText::Shit;
}

#pragma once
// Arrow speed factor of one difficulty.
#include "state/DIFFICULT.h"
#include "state/RecordMember.h"

struct SpeedDifficult {
    DIFFICULT typeDifficult = DIFFICULT::None;
    // Multiplies the arrow travel value at song start; authored in 0.1 to 1.
    float speedArrow = 1;

    // Authored fields.
    static constexpr auto members() {
        using records::member;
        return std::tuple{member("typeDifficult", &SpeedDifficult::typeDifficult),
                          member("speedArrow", &SpeedDifficult::speedArrow)};
    }
};

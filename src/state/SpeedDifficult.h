#pragma once
// Arrow speed factor of one difficulty.
#include "state/DIFFICULT.h"

struct SpeedDifficult {
    DIFFICULT typeDifficult = DIFFICULT::None;
    // Multiplies the arrow travel value at song start; authored in 0.1 to 1.
    float speedArrow = 1;
};

// Authored members of SpeedDifficult, in field order.
template <class Fields> void describe(Fields& f, SpeedDifficult& r) {
    f("typeDifficult", r.typeDifficult);
    f("speedArrow", r.speedArrow);
}

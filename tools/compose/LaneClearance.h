#pragma once
// When a receptor is free for the next arrow of its lane. A receptor judges the newest arrow inside it
// and settles the oldest one whenever any arrow leaves, so a note is only fair when its arrow reaches
// the receptor after the previous arrow of that lane has left it and, for a long note, after the
// finger has let go.
#include "Chart.h"

namespace compose {

class LaneClearance {
  public:
    explicit LaneClearance(Difficulty difficulty);

    // When the note's arrow first touches its receptor, ms.
    double entersMs(const ChartNote& note, bool player) const;
    // From when the lane can take the next arrow, ms.
    double freeFromMs(const ChartNote& note, bool player) const;

  private:
    double unitsPerMs_;
};

} // namespace compose

#pragma once
// Picks the lane of each sung note so that the arrows trace the melody: rising pitch moves to the
// up/right lanes, falling pitch to the down/left lanes, a repeated pitch stays put.

namespace compose {

// Lane of the first note of a phrase, from its height above the singer's tonic (low = left/down).
int firstLane(int semitonesAboveTonic);

// Lane of a note that follows a note of `previousMidi` placed on `previousLane`.
int nextLane(int previousLane, int previousMidi, int midi);

// The lane that pairs with `lane` in a two-lane chord (left with right, down with up).
inline int partnerLane(int lane) {
    return 3 - lane;
}

} // namespace compose

/*
 * Turns pitch into lanes 0 to 3: height within the octave places the first note, and the interval
 * from the previous note places each later one.
 */
#include "LaneChooser.h"

#include <cstdlib>

namespace compose {

int firstLane(int semitonesAboveTonic) {
    // The second modulo lifts negative remainders: -3 becomes 9, which gives lane 3.
    int height = ((semitonesAboveTonic % 12) + 12) % 12;
    return height * 4 / 12;
}

int nextLane(int previousLane, int previousMidi, int midi) {
    int interval = midi - previousMidi;
    if (interval == 0)
        return previousLane;
    bool leap = std::abs(interval) > 4;
    if (interval > 0) {
        if (previousLane == 2 || previousLane == 3)
            return 5 - previousLane; // keep climbing between up and right
        return leap ? 3 : 2;
    }
    if (previousLane == 0 || previousLane == 1)
        return 1 - previousLane;
    return leap ? 0 : 1;
}

} // namespace compose

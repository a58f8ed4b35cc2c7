/*
 * Carries each band's slope and level from call to call, so samples must arrive in order.
 */
#include "analysis/PeakDetector.h"

const std::array<bool, PeakDetector::numBands>&
PeakDetector::ArePeaks(std::span<const float, numBands> bands, const std::array<float, numBands>* minValues) {
    for (std::size_t i = 0; i < numBands; ++i) {
        arePeaks[i] = false;
        lastAreUp[i] = areUp[i];
        areUp[i] = lastBands[i] < bands[i];
        const float threshold = minValues ? (*minValues)[i] : MIN_VALUE;
        // Fed 0.1, 0.5, 0.5, the third call reports a peak, as level counts as not rising.
        if (!areUp[i] && lastAreUp[i] && lastBands[i] > threshold)
            arePeaks[i] = true;
        lastBands[i] = bands[i];
    }
    return arePeaks;
}

#pragma once
// Loudness as listeners and streaming services measure it (EBU R128), so songs can be compared and
// levelled by what is heard rather than by their average sample value.
#include "StereoBuffer.h"

namespace compose {

struct Loudness {
    double lufs = -70.0;       // integrated loudness
    double truePeakDb = -70.0; // highest inter-sample peak, dBTP
};

// Measures a whole track at the song sample rate.
Loudness measureLoudness(const StereoBuffer& track);

} // namespace compose

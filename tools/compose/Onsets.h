#pragma once
// Where a rendered song's notes begin: every strike of the band and every sung vowel, the ground
// truth against which an onset detector run on the rendered audio is measured.
#include "Arrangement.h"

#include <vector>

namespace compose {

// Strikes closer than this count as one onset: a listener (and the usual annotation rule) hears a
// kick and a bass note a few milliseconds apart as one attack.
inline constexpr double ONSET_MERGE_SECONDS = 0.030;

// Onset times of the full mix (music and voices) in seconds, ascending; each merged group is
// timed by its first strike.
std::vector<double> onsetTimes(const Arrangement& song);

} // namespace compose

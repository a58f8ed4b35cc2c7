#pragma once
// How strongly the band marks each sixteenth step: drums, bass and keys strikes weighted by where they
// fall in the bar. Charts put their extra notes where the band is loudest, so a stream follows the beat.
#include "Arrangement.h"

#include <vector>

namespace compose {

// Strength of every step of the song (0 where nothing is struck).
std::vector<double> grooveStrength(const Arrangement& song);

} // namespace compose

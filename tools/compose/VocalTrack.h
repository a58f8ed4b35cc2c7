#pragma once
// The vocal track of a song: the opponent and the player singing their phrases in turn.
#include "Arrangement.h"
#include "StereoBuffer.h"

namespace compose {

// Sings every syllable of the song, dry (no reverb, no mastering), into a buffer of `frames`.
StereoBuffer renderVocals(const Arrangement& song, std::size_t frames);

// Lowers the sample rate and the bit depth of a track, for 8-bit-style sounds.
void bitCrush(StereoBuffer& track, int hold, int levels);

} // namespace compose

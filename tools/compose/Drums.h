#pragma once
// The drum kit: synthesised kick, snare, hats, clap, rim, toms and crash in a few styles.
#include "Arrangement.h"
#include "Performer.h"
#include "StereoBuffer.h"

#include <string>

namespace compose {

// Adds one drum hit of `instrument` ("kick", "snare", "hat", "open", "clap", "rim", "tom", "crash")
// from `kit` ("acoustic", "rock", "electro", "brush", "chip") at `frame`; velocity 0..1.
void renderDrumHit(const std::string& kit, const std::string& instrument, float velocity, StereoBuffer& out,
                   std::int64_t frame, std::uint32_t seed);

// Plays every drum pattern of the song, a crash at the start of each part, fills on the last bars.
void playDrums(const Arrangement& song, Performer& out);

} // namespace compose

#pragma once
// A small stereo room, to put the voices and keys in one space instead of bone-dry.
#include "StereoBuffer.h"

namespace compose {

// Returns the reverberation of `dry` (wet signal only), with room `size` 0..1.
StereoBuffer reverberate(const StereoBuffer& dry, double size);

} // namespace compose

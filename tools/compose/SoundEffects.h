#pragma once
// The game's short sound effects: countdown calls, menu ticks, confirm, miss, game over, typing.
#include "StereoBuffer.h"

#include <string>
#include <vector>

namespace compose {

// One named effect, ready to be written as Sounds/<name>.ogg.
struct SoundEffect {
    std::string name;
    StereoBuffer sound;
};

// Synthesises every effect (peak-normalised, not yet encoded).
std::vector<SoundEffect> renderSoundEffects();

} // namespace compose

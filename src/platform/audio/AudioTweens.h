#pragma once
// Tween helpers for audio players.
#include "platform/tween/Tween.h"

namespace platform {

class AudioSource;

// Moves the player's volume to `volume` over `duration` seconds.
Tween& fadeVolume(AudioSource& source, float volume, float duration);

} // namespace platform

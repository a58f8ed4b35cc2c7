/*
 * Fades a player's volume by giving tweenField() a getter and a setter for that field, leaving its
 * group alone.
 */
#include "platform/audio/AudioTweens.h"

#include "platform/audio/AudioSource.h"
#include "platform/tween/ComponentTween.h"

namespace platform {

Tween& fadeVolume(AudioSource& source, float volume, float duration) {
    return tweenField(
        source, volume, duration, [](AudioSource& s) { return s.volume; },
        [](AudioSource& s, float value) { s.volume = value; });
}

} // namespace platform

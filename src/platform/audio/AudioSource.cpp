/*
 * Turns a component's playback calls into mixer calls on one voice, which awake() creates and
 * onDestroy() gives up. play() hands over the clip, start position, loop flag and volume. Later
 * changes to volume, group or loop reach the mixer at the next update().
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace platform {

// A volume of 1.5 counts as 1, so a group volume of 0.5 gives 0.5.
float AudioSource::heardVolume() const {
    return std::clamp(volume, 0.0f, 1.0f) * engine().audio().groupVolume(group);
}

void AudioSource::awake() {
    voice_ = engine().audio().createVoice();
}

void AudioSource::play() {
    engine().audio().playVoice(voice_, clip, startAt_, loop, heardVolume());
    // The stored start serves one play(); the next begins at 0 unless setTime() sets it again.
    startAt_ = 0;
}

void AudioSource::pause() {
    engine().audio().pauseVoice(voice_, true);
}
void AudioSource::unPause() {
    engine().audio().pauseVoice(voice_, false);
}

void AudioSource::stop() {
    engine().audio().stopVoice(voice_);
    startAt_ = 0;
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
    engine().audio().playOneShot(voice_, std::move(shot), volumeScale);
}

bool AudioSource::isPlaying() const {
    return engine().audio().voicePlaying(voice_);
}

float AudioSource::time() const {
    // A position set before play() lives only here, so it is reported instead of the voice's.
    if (startAt_ > 0)
        return startAt_;
    return static_cast<float>(engine().audio().voiceTime(voice_));
}

void AudioSource::setTime(float seconds) {
    AudioMixer& mixer = engine().audio();
    // A stopped player starts from here at its next play().
    if (!mixer.voiceStarted(voice_))
        startAt_ = std::max(0.0f, seconds);
    else
        mixer.seekVoice(voice_, seconds);
}

void AudioSource::getSpectrumData(std::span<float, 1024> out) const {
    engine().audio().voiceSpectrum(voice_, out);
}

void AudioSource::update() {
    engine().audio().setVoiceVolume(voice_, heardVolume());
    engine().audio().setVoiceLoop(voice_, loop);
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    engine().audio().destroyVoice(voice_);
    voice_ = -1;
}

} // namespace platform

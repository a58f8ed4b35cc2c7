#pragma once
// The audio service: mixes every player's voices on the output thread. The
// main thread talks to the mixer through a lock-free command queue and reads
// positions through atomics, so neither ever waits for the other.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

#include <memory>
#include <span>
#include <string>

namespace platform {

// Where the mix goes.
enum class AudioBackend { Device, Null, Record };

class AudioMixer {
  public:
    // Opens the back-end; Device falls back to Null when no device opens.
    // Record writes the mix to `recordPath` as a WAV file (advanced by frame time).
    explicit AudioMixer(AudioBackend backend, std::string recordPath = {});
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Output rate every clip is decoded to.
    int sampleRate() const;
    // The back-end in use after fall-backs.
    AudioBackend backend() const;
    // Called once per frame with the real elapsed time: samples the device
    // clock, or advances the null and record back-ends by exactly that time.
    void beginFrame(double unscaledDeltaSeconds);
    // Calibration added to every reported position (seconds, positive = later).
    void setUserOffset(double seconds);
    double userOffset() const;
    // The player's volume of a group of players (0..1), heard from the next frame.
    void setGroupVolume(AudioGroup group, float volume);
    float groupVolume(AudioGroup group) const;

    // Voice control used by AudioSource; ids are the mixer's own.
    int createVoice();
    void destroyVoice(int voice);
    void playVoice(int voice, std::shared_ptr<const AudioClip> clip, double startSeconds, bool loop,
                   float volume);
    void pauseVoice(int voice, bool paused);
    void stopVoice(int voice);
    void setVoiceVolume(int voice, float volume);
    void setVoiceLoop(int voice, bool loop);
    void seekVoice(int voice, double seconds);
    void playOneShot(int voice, std::shared_ptr<const AudioClip> clip, float volume);
    bool voicePlaying(int voice) const;
    // True while a voice plays or is paused (it has a position to seek).
    bool voiceStarted(int voice) const;
    // Seconds of sound the output has played, for this frame: it runs while
    // the device plays, whatever the voices do (the clock a count-in keeps).
    double deviceTime() const;
    // Clock position of a voice in seconds for this frame.
    double voiceTime(int voice) const;
    // Spectrum of what a voice plays now.
    void voiceSpectrum(int voice, std::span<float, 1024> out) const;

    // Mixes `frames` stereo frames into `out` (the device callback; also benchmarks). Never waits for a
    // streamed track's decoder: what is not decoded yet plays as silence and counts as an underrun.
    void mix(float* out, int frames);
    // Mix blocks in which a streamed track's decoder was behind.
    long underruns() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace platform

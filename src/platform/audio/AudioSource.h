#pragma once
// An audio player: one clip voice plus one-shots layered on top.
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

#include <memory>
#include <span>

namespace platform {

// Which of the player's volume settings a player follows.
enum class AudioGroup { Music, Voice, Effect };
constexpr int AUDIO_GROUPS = 3;

class AudioSource : public Component {
  public:
    // The clip play() starts.
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    // 0..1, applied to the clip voice and one-shots alike, times its group's volume.
    float volume = 1.0f;
    AudioGroup group = AudioGroup::Effect;

    // Plays the clip from the start (or from the position set while stopped).
    void play();
    // Pauses the clip voice, keeping its position.
    void pause();
    // Resumes where pause() left it.
    void unPause();
    // Stops the clip voice and rewinds it.
    void stop();
    // Plays a clip once on top of whatever plays, not touching the clip voice.
    void playOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1.0f);
    // True while the clip voice plays (not while paused).
    bool isPlaying() const;
    // Playback position of the clip voice in seconds; the same for every reader in a frame.
    float time() const;
    void setTime(float seconds);
    // 1024 magnitudes of the last 2048 samples of channel 0 (Blackman-Harris window).
    void getSpectrumData(std::span<float, 1024> out) const;

    void awake() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    // The volume the mixer plays at: this player's times its group's.
    float heardVolume() const;

    int voice_ = -1;
    // Where play() starts, set by setTime() while stopped.
    float startAt_ = 0.0f;
};

} // namespace platform

#pragma once
// The sound manager as the menus and the game state use it, reached through
// ObjectPooling::soundManager. Implemented by the sound manager.
#include <memory>
#include <string_view>

namespace platform {
struct AudioClip;
}

class ISoundManager {
  public:
    virtual ~ISoundManager() = default;
    // Plays the effect clip `clipName` ("tap_start", "scrollmenu", ...) at the "SOUND" volume.
    virtual void PlaySoundFX(std::string_view clipName, bool loop) = 0;
    // Plays a caller's own effect clip at the "SOUND" volume.
    virtual void PlaySoundFX(const std::shared_ptr<const platform::AudioClip>& clip, bool loop) = 0;
    // Starts the menu music.
    virtual void OnSoundBg() = 0;
    // Stops the menu music.
    virtual void OffSoundBg() = 0;
};

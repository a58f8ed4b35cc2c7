#pragma once
// The short sound effects of the whole game, played on a small pool of
// players, and the looping menu music. Reached through the game state's
// registry; song music and vocals are played by the song itself.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"
#include "state/ISoundManager.h"

class SoundManager : public platform::Component, public ISoundManager {
  public:
    using Clip = std::shared_ptr<const platform::AudioClip>;

    // Effect players, searched in order for a free one.
    std::vector<platform::Ref<platform::AudioSource>> listFxSound;
    Clip intro1;
    Clip intro2;
    Clip intro3;
    Clip introGo;
    Clip tap_start;
    Clip scrollmenu;
    Clip missNote1;
    // Plays the menu music.
    platform::Ref<platform::AudioSource> audioSourceBg;

    // Seconds of the menu music's fades (game time).
    static constexpr float FADE_SECONDS = 0.5f;

    // Registers in the game state and starts the menu music.
    void start() override;

    // Plays `audio` once on the first free effect player at the "SOUND"
    // volume; dropped when every player is busy. `isLoop` has no effect.
    void PlaySoundFX(const Clip& audio, bool isLoop = false) override;
    // The same with one of the manager's own clips by its field name
    // ("tap_start", "scrollmenu" ...); an unknown name plays nothing.
    void PlaySoundFX(std::string_view clipName, bool isLoop) override;
    // Starts the menu music, fading in from its current volume.
    void OnSoundBg() override;
    // Fades the menu music out, then stops it.
    void OffSoundBg() override;

    // Gives the menu music its clip once it has loaded; the music starts if it
    // was meant to be on already.
    void useMenuMusic(Clip music);

  private:
    bool isBgOn_ = false;
    platform::TweenHandle bgFade_;
};

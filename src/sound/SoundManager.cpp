/*
 * Plays one-shot effects on the first idle player of a pool and runs a looping background track
 * that fades in and out. Starting the component publishes it through ObjectPooling and turns the
 * music on. From then on isBgOn_ records whether music is wanted, and bgFade_ holds the current
 * fade, which is killed before another replaces it.
 */
#include "sound/SoundManager.h"

#include <string>
#include <utility>

#include "platform/audio/AudioTweens.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"

void SoundManager::start() {
    ObjectPooling::soundManager = platform::Ref<SoundManager>(this);
    OnSoundBg();
}

void SoundManager::PlaySoundFX(const Clip& audio, bool /*isLoop*/) {
    if (!audio)
        return;
    for (auto& ref : listFxSound) {
        auto* player = ref.get();
        if (player == nullptr || player->isPlaying())
            continue;
        // Read on every play, so a changed setting applies from the next effect; 1 is used when
        // nothing is stored.
        player->volume = static_cast<float>(engine().prefs().getInt(ObjectTag::SOUND, 1));
        player->playOneShot(audio, 1.0f);
        return;
    }
}

void SoundManager::PlaySoundFX(std::string_view clipName, bool isLoop) {
    const std::pair<std::string_view, const Clip*> clips[] = {
        {"intro1", &intro1},       {"intro2", &intro2},       {"intro3", &intro3},
        {"introGo", &introGo},     {"tap_start", &tap_start}, {"scrollmenu", &scrollmenu},
        {"missNote1", &missNote1},
    };
    for (const auto& [name, clip] : clips) {
        if (name == clipName) {
            PlaySoundFX(*clip, isLoop);
            return;
        }
    }
}

void SoundManager::OnSoundBg() {
    isBgOn_ = true;
    auto* player = audioSourceBg.get();
    if (player == nullptr)
        return;
    // A fade-out still running would stop the music just started.
    bgFade_.kill();
    bgFade_ = platform::fadeVolume(*player, 1.0f, FADE_SECONDS);
    player->play();
    player->loop = true;
}

void SoundManager::OffSoundBg() {
    // Cleared at once rather than after the fade, so a clip arriving meanwhile does not restart
    // the music through useMenuMusic.
    isBgOn_ = false;
    auto* player = audioSourceBg.get();
    if (player == nullptr)
        return;
    bgFade_.kill();
    // The callback runs later, when the player may be gone, so it captures a Ref and checks it
    // instead of keeping the raw pointer.
    const platform::Ref<platform::AudioSource> bg = audioSourceBg;
    bgFade_ = platform::fadeVolume(*player, 0.0f, FADE_SECONDS).onComplete([bg] {
        if (auto* source = bg.get())
            source->stop();
    });
}

void SoundManager::useMenuMusic(Clip music) {
    auto* player = audioSourceBg.get();
    if (player == nullptr)
        return;
    player->clip = std::move(music);
    if (isBgOn_)
        OnSoundBg();
}

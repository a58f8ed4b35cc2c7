#include "gameplay/AnimStart.h"

#include "sound/SoundManager.h"
#include "state/ObjectPooling.h"

namespace {

void play(SoundManager::Clip SoundManager::*clip) {
    if (auto* sound = ObjectPooling::soundManager.as<SoundManager>().get()) sound->PlaySoundFX(sound->*clip, false);
}

} // namespace

void AnimStart::awake() {
    offer("Event_3", [this] { Event_3(); });
    offer("Event_2", [this] { Event_2(); });
    offer("Event_1", [this] { Event_1(); });
    offer("Event_Go", [this] { Event_Go(); });
}

void AnimStart::Event_3() {
    play(&SoundManager::intro3);
}

void AnimStart::Event_2() {
    play(&SoundManager::intro2);
}

void AnimStart::Event_1() {
    play(&SoundManager::intro1);
}

void AnimStart::Event_Go() {
    play(&SoundManager::introGo);
}

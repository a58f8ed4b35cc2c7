/*
 * Maps each countdown event to its sound clip. The handlers are registered by name in awake, so
 * the animation can reach them only after that has run.
 */
#include "gameplay/AnimStart.h"

#include "state/ISoundManager.h"
#include "state/ObjectPooling.h"

namespace {

// Without a sound manager the event passes silently.
void play(const char* clip) {
    if (ISoundManager* sound = ObjectPooling::sounds())
        sound->PlaySoundFX(clip, false);
}

} // namespace

void AnimStart::awake() {
    offer("Event_3", [this] { Event_3(); });
    offer("Event_2", [this] { Event_2(); });
    offer("Event_1", [this] { Event_1(); });
    offer("Event_Go", [this] { Event_Go(); });
}

void AnimStart::Event_3() {
    play("intro3");
}

void AnimStart::Event_2() {
    play("intro2");
}

void AnimStart::Event_1() {
    play("intro1");
}

void AnimStart::Event_Go() {
    play("introGo");
}

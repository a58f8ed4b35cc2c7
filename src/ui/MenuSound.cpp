/*
 * Forwards a clip name to the registered sound manager, if there is one.
 */
#include "ui/MenuSound.h"

#include "state/ISoundManager.h"
#include "state/ObjectPooling.h"

void PlayMenuSound(std::string_view clipName) {
    if (ISoundManager* sound = ObjectPooling::sounds()) sound->PlaySoundFX(clipName, false);
}

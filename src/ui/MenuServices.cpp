/*
 * Passes the menus' sound and advert requests on to their services and toggles parts of a panel,
 * with a null check so callers can hand over unset references.
 */
#include "ui/MenuServices.h"

#include <utility>

#include "platform/scene/SceneObject.h"
#include "state/AdvertRequests.h"
#include "state/ISoundManager.h"
#include "state/ObjectPooling.h"

void PlayMenuSound(std::string_view clipName) {
    if (ISoundManager* sound = ObjectPooling::sounds())
        sound->PlaySoundFX(clipName, false);
}

void RequestInterstitial(TYPE_INTER purpose, std::function<void()> then) {
    AdvertRequests::showInterstitial(purpose, std::move(then));
}

void SetShown(platform::Component* part, bool shown) {
    if (part != nullptr)
        part->object().setActive(shown);
}

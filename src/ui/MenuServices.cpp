#include "ui/MenuServices.h"

#include "platform/scene/SceneObject.h"
#include "state/IAdvertRequests.h"
#include "state/ISoundManager.h"
#include "state/ObjectPooling.h"

void PlayMenuSound(std::string_view clipName) {
    if (ISoundManager* sound = ObjectPooling::sounds()) sound->PlaySoundFX(clipName, false);
}

void RequestInterstitial(TYPE_INTER purpose) {
    if (IAdvertRequests* adverts = ObjectPooling::adverts()) adverts->ShowInterstitialAd(purpose);
}

void SetShown(platform::Component* part, bool shown) {
    if (part != nullptr) part->object().setActive(shown);
}

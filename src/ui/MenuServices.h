#pragma once
// What the menus ask of the run-long services: short sounds through the sound
// manager, adverts through the advert manager (each does nothing while its
// service is not registered), and showing or hiding a part of a panel.
#include <functional>
#include <string_view>

#include "state/TYPE_INTER.h"

namespace platform {
class Component;
}

// Plays the sound manager's effect clip `clipName` ("tap_start", "scrollmenu") once.
void PlayMenuSound(std::string_view clipName);
// Asks for an interstitial for `purpose`; `then` runs once it is over.
void RequestInterstitial(TYPE_INTER purpose, std::function<void()> then = {});
// Shows or hides the object `part` sits on; nothing for nullptr.
void SetShown(platform::Component* part, bool shown);

/*
 * Zeroes the miss selector each time the miss state is entered, using the player that the base
 * class looks up.
 */
#include "gameplay/Player_SingingFail_FMS.h"

#include <memory>

void Player_SingingFail_FMS::onStateEnter(platform::Animator& animator) {
    // Has to come first, since it fills the playerController read below.
    PlayerBaseFMS::onStateEnter(animator);
    if (auto* player = playerController.get())
        player->EnterSingin_Fail();
}

void Player_SingingFail_FMS::registerType() {
    platform::StateMachineBehaviour::registerType(NAME,
                                                  [] { return std::make_unique<Player_SingingFail_FMS>(); });
}

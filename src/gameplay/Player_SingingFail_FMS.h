#pragma once
// On the player's miss state: resets the miss selector as the state is
// entered, so each miss animation plays once.
#include "gameplay/PlayerBaseFMS.h"

class Player_SingingFail_FMS : public PlayerBaseFMS {
  public:
    // The name animation controllers use for this behaviour.
    static constexpr const char* NAME = "Player_SingingFail_FMS";

    void onStateEnter(platform::Animator& animator) override;

    // Lets animation controllers name this behaviour.
    static void registerType();
};

#pragma once
// A behaviour of the player's animation states: it finds the player component
// of the animated object when its state is entered.
#include "gameplay/PlayerController.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Ref.h"

class PlayerBaseFMS : public platform::StateMachineBehaviour {
  public:
    platform::Ref<PlayerController> playerController;

    void onStateEnter(platform::Animator& animator) override;
};

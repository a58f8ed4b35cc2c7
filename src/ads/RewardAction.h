#pragma once
// The handler behind each rewarded purpose, looked up when the reward arrives:
// the screen that asked may have gone (or never existed) in the meantime.
#include "state/TYPE_REWARD.h"

// Grants the reward of `typeReward`; a purpose without a handler, or whose
// screen is not there, does nothing.
void performRewardAction(TYPE_REWARD typeReward);

#include "ads/RewardAction.h"

#include "gameplay/GameManger.h"
#include "state/IHomeMenu.h"
#include "state/IStoryPanel.h"
#include "state/ObjectPooling.h"
#include "ui/Popup_FailGame.h"
#include "ui/Popup_WinGame.h"

void performRewardAction(TYPE_REWARD typeReward) {
    switch (typeReward) {
    case TYPE_REWARD::X5Coin:
        if (auto* game = GameManger::THIS.get())
            if (auto* popup = game->popup_WinGame.get()) popup->CallBack_Claim_x5();
        break;
    case TYPE_REWARD::SkipSong:
        if (auto* game = GameManger::THIS.get())
            if (auto* popup = game->popup_FailGame.get()) popup->CallBackSkipSong();
        break;
    case TYPE_REWARD::PlayOneTime:
        if (auto* pool = ObjectPooling::THIS.get()) pool->CallBackPlayOneTime();
        break;
    case TYPE_REWARD::UnlockStory:
        // The reward reaches the story panel that asked for the advert.
        if (auto* menu = ObjectPooling::homeMenu())
            if (auto* panel = menu->unlockStoryPanel()) panel->Reward_Video_Success();
        break;
    case TYPE_REWARD::Get100Coin:
        // The song shop that grants these coins is not in the game yet.
    case TYPE_REWARD::None:
    case TYPE_REWARD::UnlockSong:
    case TYPE_REWARD::ContinuePlay:
    case TYPE_REWARD::UnlockStory_Mode2:
        break;
    }
}

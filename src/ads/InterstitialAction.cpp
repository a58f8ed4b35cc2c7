/*
 * Carries out what was put off while an interstitial ran, one action per purpose. Each branch that
 * acts looks up its screen or loader at that moment and does nothing if there is none. Starting a
 * song goes back to the menu panel it came from, chosen by the pool's play type.
 */
#include "ads/InterstitialAction.h"

#include "gameplay/GameManger.h"
#include "state/IFreePlayPanel.h"
#include "state/IHomeMenu.h"
#include "state/IStoryPanel.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "state/ISceneLoader.h"
#include "ui/Popup_Conversation.h"

namespace {

// A menu start finishes on the panel it came from, by play type.
void StartSelectedSong() {
    const auto* pool = ObjectPooling::THIS.get();
    auto* menu = ObjectPooling::homeMenu();
    if (pool == nullptr || menu == nullptr) return;
    // A play type other than these two starts nothing.
    if (pool->typeForPlaying == TypeForPlaying::FreePlay) {
        if (auto* panel = menu->freePlayPanel()) panel->Button_Start_Success();
    } else if (pool->typeForPlaying == TypeForPlaying::StoryMode) {
        if (auto* panel = menu->storyPanel()) panel->Button_Start_Success();
    }
}

} // namespace

void performInterstitialAction(TYPE_INTER typeInter) {
    switch (typeInter) {
    case TYPE_INTER::REPLAYGAME:
        if (auto* loader = ObjectPooling::sceneLoader()) loader->LoadNewScene(ObjectTag::Scene_GamePlay, false);
        break;
    case TYPE_INTER::CONTINUNEGAME:
        if (auto* game = GameManger::THIS.get()) game->Win();
        break;
    case TYPE_INTER::BACKHOME:
        if (auto* loader = ObjectPooling::sceneLoader()) loader->LoadNewScene(ObjectTag::Scene_Home, false);
        break;
    case TYPE_INTER::LOADGAME:
        StartSelectedSong();
        break;
    case TYPE_INTER::SKIPCONVERSATION:
        if (auto* dialogue = Popup_Conversation::THIS.get()) dialogue->Skip();
        break;
    // Listed without a default label, so a compiler that warns about unhandled enumerators can
    // point out a purpose added later.
    case TYPE_INTER::None:
    case TYPE_INTER::LOADGAME_MODE2:
        break;
    }
}

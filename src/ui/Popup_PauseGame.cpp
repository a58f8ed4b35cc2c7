#include "ui/Popup_PauseGame.h"

#include "gameplay/GameManger.h"

void Popup_PauseGame::Button_Home() {
    if (auto* game = GameManger::THIS.get()) game->Button_Home();
}

void Popup_PauseGame::Button_Continune() {
    CloseUI();
    if (auto* game = GameManger::THIS.get()) game->Button_Continune();
}

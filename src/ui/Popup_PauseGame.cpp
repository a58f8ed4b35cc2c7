/*
 * Turns the pause popup's buttons into the scene's callbacks; an unwired callback is skipped, and
 * only continuing closes the popup here.
 */
#include "ui/Popup_PauseGame.h"

#include "state/ObjectPooling.h"

void Popup_PauseGame::Button_Home() {
    if (onHome)
        onHome();
}

void Popup_PauseGame::Button_Continune() {
    CloseUI();
    if (onContinue)
        onContinue();
}

void Popup_PauseGame::Button_Options() {
    if (onOptions)
        onOptions();
}

void Popup_PauseGame::Button_Restart() {
    if (ObjectPooling::THIS)
        ObjectPooling::THIS->isRestart = true;
    if (onRestart)
        onRestart();
}

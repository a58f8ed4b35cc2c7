#include "ui/Popup_PauseGame.h"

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

#pragma once
// The free-play panel: the difficulty chooser, the coin balance, and the start
// of the song picked in the song list.
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/DIFFICULT.h"
#include "state/IFreePlayPanel.h"
#include "ui/DifficultChooser.h"
#include "ui/PanelBase.h"

class UI_FreePlay : public PanelBase, public IFreePlayPanel {
  public:
    DIFFICULT typeDifficult = DIFFICULT::easy;
    platform::Ref<platform::Image> imgDifficult;
    DifficultChooser::Pictures listDifficult;
    platform::Ref<platform::CanvasGroup> cgDifficult;
    platform::Ref<platform::Text> txtCoin;

    // Takes the difficulty from the game state and shows the coins.
    void SetData();
    void SetTextCoin() override;
    void Btn_Next_Difficult();
    void Btn_Pre_Difficult();
    // Writes the song at ObjectPooling::songSelectedToPlay into the game state and plays it.
    void Button_Start_Success() override;
    void Btn_Back_Home();

  private:
    void StepDifficult(DIFFICULT next);
};

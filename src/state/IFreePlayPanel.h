#pragma once
// The free-play panel as the game state and the advert manager call it.
// Implemented by the free-play panel; reached through IHomeMenu.
class IFreePlayPanel {
  public:
    virtual ~IFreePlayPanel() = default;
    // Shows the current "COIN" balance.
    virtual void SetTextCoin() = 0;
    // Starts the song at ObjectPooling::songSelectedToPlay at the panel's difficulty.
    virtual void Button_Start_Success() = 0;
};

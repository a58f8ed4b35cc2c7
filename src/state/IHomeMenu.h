#pragma once
// The home menu as the game state reaches the panels of the home scene,
// through ObjectPooling::MenuHome. Implemented by the home menu; a panel that
// is not in the scene is nullptr.
class IFreePlayPanel;
class IFreePlayList;

class IHomeMenu {
  public:
    virtual ~IHomeMenu() = default;
    // The free-play panel of this home scene.
    virtual IFreePlayPanel* freePlayPanel() = 0;
    // The free-play song list of this home scene.
    virtual IFreePlayList* freePlayList() = 0;
};

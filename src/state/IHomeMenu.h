#pragma once
// The home menu as the game state and the advert manager reach the panels of
// the home scene, through ObjectPooling::MenuHome. Implemented by the home
// menu; a panel that is not in the scene is nullptr.
class IFreePlayPanel;
class IFreePlayList;
class IStoryPanel;

class IHomeMenu {
public:
    virtual ~IHomeMenu() = default;
    // The free-play panel of this home scene.
    virtual IFreePlayPanel* freePlayPanel() = 0;
    // The free-play song list of this home scene.
    virtual IFreePlayList* freePlayList() = 0;
    // The story selection panel, which finishes a story start after its interstitial.
    virtual IStoryPanel* storyPanel() = 0;
    // The story panel that last asked for the UnlockStory advert: its reward goes there.
    virtual IStoryPanel* unlockStoryPanel() = 0;
};

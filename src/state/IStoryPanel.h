#pragma once
// A story selection panel as the advert manager calls it after an advert.
// Implemented by the story panels; reached through IHomeMenu.
class IStoryPanel {
public:
    virtual ~IStoryPanel() = default;
    // Second half of a story start, once the LOADGAME interstitial is over.
    virtual void Button_Start_Success() = 0;
    // Reward of the UnlockStory advert: unlocks the story the panel shows.
    virtual void Reward_Video_Success() = 0;
};

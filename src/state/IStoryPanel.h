#pragma once
// A story selection panel as its advert continuations call it. Implemented by
// the story panels.
class IStoryPanel {
public:
    virtual ~IStoryPanel() = default;
    // Second half of a story start, once the LOADGAME interstitial is over.
    virtual void Button_Start_Success() = 0;
    // Reward of the UnlockStory advert: unlocks the story the panel shows.
    virtual void Reward_Video_Success() = 0;
};

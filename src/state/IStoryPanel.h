#pragma once
// A story selection panel as its advert continuations call it. Implemented by
// the story panels.
class IStoryPanel {
  public:
    virtual ~IStoryPanel() = default;
    // Reward of the UnlockStory advert: unlocks the story the panel shows.
    virtual void Reward_Video_Success() = 0;
};

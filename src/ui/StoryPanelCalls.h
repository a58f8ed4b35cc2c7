#pragma once
// What both story panels do alike: ask for the advert that unlocks a story,
// and the way back out.
class PanelBase;

// Asks for the UnlockStory rewarded advert; its reward goes to `panel`.
void AskUnlockStory(PanelBase& panel);
// The mode picker's start comes alive again, the first exit is remembered
// for the rating prompt, and the panel closes.
void LeaveStoryPanel(PanelBase& panel);

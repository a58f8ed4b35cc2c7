#pragma once
// What a story panel does: ask for the advert that unlocks a story,
// unlock it when the advert was watched, and the way back out.
#include "state/ID_STORY.h"

class PanelBase;

// Asks for the UnlockStory rewarded advert; its reward goes to `panel`, a story panel.
void AskUnlockStory(PanelBase& panel);
// Marks `story` unlocked in the saved progress; false when the story is not saved.
bool UnlockSavedStory(ID_STORY story);
// The mode picker's start comes alive again, the first exit is remembered
// for the rating prompt, and the panel closes.
void LeaveStoryPanel(PanelBase& panel);

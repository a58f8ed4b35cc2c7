/*
 * Pages a story counter and a difficulty counter with wrap-around, and leaves the unlock and the
 * way out to the shared story panel calls.
 */
#include "ui/UIStory.h"

#include "state/ObjectPooling.h"
#include "ui/MenuServices.h"
#include "ui/StoryPanelCalls.h"

void UIStory::Button_WatchAds_Unlock() { AskUnlockStory(*this); }

void UIStory::Reward_Video_Success() { UnlockSavedStory(idStory); }

void UIStory::Btn_Next_Story() {
    PlayMenuSound("scrollmenu");
    // From story 4 the next is 5, past LAST_STORY, so the counter returns to 1; stepping back from
    // 1 gives 0 and lands on 4.
    const int next = static_cast<int>(idStory) + 1;
    idStory = static_cast<ID_STORY>(next > LAST_STORY ? FIRST_STORY : next);
}

void UIStory::Btn_Pre_Story() {
    PlayMenuSound("scrollmenu");
    const int previous = static_cast<int>(idStory) - 1;
    idStory = static_cast<ID_STORY>(previous < FIRST_STORY ? LAST_STORY : previous);
}

void UIStory::Btn_Next_Difficult() { StepDifficult(DifficultChooser::next(typeDifficult)); }
void UIStory::Btn_Pre_Difficult() { StepDifficult(DifficultChooser::previous(typeDifficult)); }

void UIStory::StepDifficult(DIFFICULT next) {
    PlayMenuSound("scrollmenu");
    typeDifficult = DifficultChooser::chooseForStory(idStory, next, imgDifficult.get(), listDifficult, cgDifficult.get());
}

void UIStory::Button_Back() { LeaveStoryPanel(*this); }

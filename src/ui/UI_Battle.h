#pragma once
// The story selection panel: one story at a time with its name, opponent,
// tracks (a lock mark on each track still locked in free play), best score
// and the coins, a difficulty chooser, and a start button or, while the story
// is locked, a notice with an unlock by rewarded advert. It also starts the
// tutorial song.
#include <array>
#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/DIFFICULT.h"
#include "state/ID_ENEMY.h"
#include "state/ID_MUSIC.h"
#include "state/ID_STORY.h"
#include "state/IStoryPanel.h"
#include "ui/DifficultChooser.h"
#include "ui/PanelBase.h"

class UI_Battle : public PanelBase, public IStoryPanel {
  public:
    // Track labels on the panel; tracks beyond the fifth get none.
    static constexpr int TRACK_LABELS = 5;

    platform::Ref<platform::Image> imgDifficult;
    // The story's opponent; hidden when the story has no picture.
    platform::Ref<platform::Image> imgEnemy;
    DIFFICULT typeDifficult = DIFFICULT::easy;
    // First track of the shown story.
    ID_MUSIC idMusic = ID_MUSIC::None;
    ID_STORY idStory = ID_STORY::None;
    // Opponent written into the game state on start: that of the last shown track.
    ID_ENEMY idEnemy = ID_ENEMY::None;
    // Position of the shown story in the story table (-1 when it is not there).
    std::int32_t indexStory = 0;
    platform::Ref<platform::CanvasGroup> cgDifficult;
    platform::Ref<platform::Text> txtNameEnemy;
    platform::Ref<platform::Text> txtNameID;
    platform::Ref<platform::Text> txtScore;
    platform::Ref<platform::Text> txtCoin;
    DifficultChooser::Pictures listDifficult;
    // Shown only while the story is unlocked.
    platform::Ref<platform::Button> btnStart;
    // The locked notice, shown only while the story is locked.
    platform::Ref<platform::Image> txtUnLock;
    // Track names in play order; each label's first child is its lock mark.
    std::array<platform::Ref<platform::Text>, TRACK_LABELS> listTxtNameSongs;
    platform::Ref<platform::Image> iconEnemy;

    // Takes story and difficulty from the game state, then fills the panel.
    void StartSetData();
    void SetData();
    // Unlocks stories 6 to 10 once every one of their songs is unlocked.
    void CheckUnlockStory();
    void SetTextCoin();
    void Btn_Next_Story();
    void Btn_Pre_Story();
    void Btn_Next_Difficult();
    void Btn_Pre_Difficult();
    // First half of a story start: the LOADGAME interstitial.
    void Button_Start();
    // Second half, once the interstitial is over: the run starts and the gameplay scene loads.
    void Button_Start_Success();
    void Button_Start_Tutorial();
    void Button_Start_First();
    // Asks for the rewarded advert that unlocks the shown story.
    void Button_WatchAds_Unlock();
    void Reward_Video_Success() override;
    // Back to the mode picker (and the home panel); remembers the first time.
    void Button_Back();
    void Btn_Back_Home();

  private:
    void ShowTracks();
    void StepDifficult(DIFFICULT next);
    void StepStory(int step);
};

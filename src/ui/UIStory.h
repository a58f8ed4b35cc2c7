#pragma once
// A reduced story panel: story and difficulty counters, the unlock by rewarded
// advert and a back button. Nothing opens it; the home scene keeps it closed.
#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/DIFFICULT.h"
#include "state/ID_STORY.h"
#include "state/IStoryPanel.h"
#include "ui/DifficultChooser.h"
#include "ui/PanelBase.h"

class UIStory : public PanelBase, public IStoryPanel {
public:
    // Stories the counter pages through.
    static constexpr int FIRST_STORY = 1;
    static constexpr int LAST_STORY = 4;

    platform::Ref<platform::Image> imgID;
    platform::Ref<platform::Image> imgVersus;
    platform::Ref<platform::Image> imgDifficult;
    platform::Ref<platform::Image> imgEnemy;
    DIFFICULT typeDifficult = DIFFICULT::easy;
    platform::Ref<platform::CanvasGroup> cgDifficult;
    platform::Ref<platform::Text> txtNameSong;
    DifficultChooser::Pictures listDifficult;
    platform::Ref<platform::Button> btnStart;
    platform::Ref<platform::Button> btnWatchAds;

    // The story the counter shows.
    ID_STORY story() const { return idStory; }

    void StartSetData() {}
    void SetData() {}
    void Button_Start() {}
    void Button_Start_Success() {}
    void Button_WatchAds_Unlock();
    // Unlocks the counter's story in the saved progress; redraws nothing.
    void Reward_Video_Success() override;
    void Btn_Next_Story();
    void Btn_Pre_Story();
    void Btn_Next_Difficult();
    void Btn_Pre_Difficult();
    void Button_Back();

private:
    void StepDifficult(DIFFICULT next);

    ID_STORY idStory = ID_STORY::None;
};

#pragma once
// The popup of a lost song: the score, a game-over sound then the fail loop,
// and retry, home or (for a rewarded advert) skip the song. Where each button
// leads is the scene's to wire.
#include <functional>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/HitTimingView.h"
#include "ui/PanelBase.h"

class Popup_FailGame : public PanelBase {
  public:
    platform::Ref<platform::Text> txtUserCoin;
    platform::Ref<platform::Text> txtScore;
    // The song's accuracy, mean hit error and hit-error histogram.
    platform::Ref<HitTimingView> timing;
    platform::Ref<platform::Button> btn_Skip;
    platform::Ref<platform::Button> btn_Restart;
    platform::Ref<platform::Button> btn_Home;
    // Plays the popup's fail loop after the game-over sound.
    platform::Ref<platform::AudioSource> audioSource;
    std::shared_ptr<const platform::AudioClip> acGameOver;
    // The score the popup shows; set before it opens.
    float score = 0.0f;
    // What HOME, RESTART and the skip-song reward lead to.
    std::function<void()> onHome;
    std::function<void()> onRestart;
    std::function<void()> onSkip;

    // Where the restart and home buttons go (local positions in their parent)
    // once the skip button is hidden.
    static constexpr platform::Vec2 POS_RESTART_LAST_SONG{0.0f, -250.0f};
    static constexpr platform::Vec2 POS_HOME_LAST_SONG{0.0f, -475.0f};

    void FirstOpenPanel() override;
    // On the last song of a run there is nothing to skip to: the skip button
    // goes and the other two close the gap.
    void SetPosButton(bool isLastSong);
    // Game-over sound, then the fail loop; in real time, as the game is frozen.
    platform::Sequence DelaySoundDropMic();
    void Button_Home();
    // Retries the song without its opening dialogue.
    void Button_Restart();
    // Asks for the rewarded advert that counts the song as won.
    void Button_Skip();
    // Reward of the skip: the failed song is won without a further advert.
    void CallBackSkipSong();
};

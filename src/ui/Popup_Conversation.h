#pragma once
// The dialogue popup of the gameplay scene: plays the start dialogue before a
// story song, the end dialogue after it is won (and, when asked, the middle
// one), line by line. Each line slides the speaker's portrait in, bounces the
// speech panel and types the text to a typing sound; a tap shows the next line
// once the current one has finished typing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/AvaConversation.h"
#include "state/Conversation.h"
#include "state/ConversationEmpty.h"
#include "state/ID_MUSIC.h"
#include "state/StateConversation.h"
#include "ui/PanelBase.h"

namespace platform {
class SceneObject;
}

class Popup_Conversation : public PanelBase {
  public:
    // Seconds of a portrait's slide, of the panel's move out and back, of the typing.
    static constexpr float PORTRAIT_SECONDS = 0.3f;
    static constexpr float PANEL_BOUNCE_SECONDS = 0.1f;
    static constexpr float TYPING_SECONDS = 0.5f;
    // Seconds everything takes to move out when the dialogue closes.
    static constexpr float CLOSE_SECONDS = 0.3f;
    // Size of the speaking portrait; negative x mirrors it.
    static constexpr float PORTRAIT_SCALE = 1.5f;

    // The popup of the current gameplay scene.
    static platform::Ref<Popup_Conversation> THIS;

    platform::Ref<platform::Image> imgPlayer;
    platform::Ref<platform::Image> imgEnemy;
    // Frame picture of the speech panel.
    platform::Ref<platform::Image> imgConversation;
    // The speech panel, moved out and back between lines.
    platform::Ref<platform::RectTransform> rectPanelShow;
    // The panel's picture, mirrored toward the speaker's side.
    platform::Ref<platform::RectTransform> rectPanelShowImage;
    platform::Ref<platform::Text> txtConversation;
    // Authored; nothing reads them.
    std::vector<AvaConversation> listAvas;
    bool isStartConversation = false;
    StateConversation stateConversation = StateConversation::None;
    // The dialogue scripts of the current story.
    ConversationEmpty conversationEmpty;
    // Anchored positions of the portraits and the panel, shown and hidden.
    platform::Vec2 posOnNpc{0.0f, 0.0f};
    platform::Vec2 posOnPlayer{0.0f, 0.0f};
    platform::Vec2 posOffPlayer{500.0f, 200.0f};
    platform::Vec2 posOffNPC{-500.0f, 200.0f};
    platform::Vec2 posOnPanelShow{0.0f, 0.0f};
    platform::Vec2 posOffPanelShow{100.0f, -100.0f};
    // Dialogue is prepared for this song (tutorial and story songs only).
    bool isShowConversation = false;
    // Lines already shown of each dialogue.
    std::int32_t countStart = 0;
    std::int32_t countEnd = 0;
    std::int32_t countBoss = 0;
    // Line counts of the song's three dialogues.
    std::int32_t maxCountStart = 0;
    std::int32_t maxCountEnd = 0;
    std::int32_t maxCountBoss = 0;
    // Speech-panel pointers toward the player and the opponent.
    platform::Ref<platform::SceneObject> objToldPlayer;
    platform::Ref<platform::SceneObject> objToldNpc;
    // Plays the typing sound; taken from the popup's object.
    platform::Ref<platform::AudioSource> audioSource;
    // Looped while a line types.
    std::shared_ptr<const platform::AudioClip> soundText;
    // Authored; not played.
    std::shared_ptr<const platform::AudioClip> clickText;
    // The current song.
    ID_MUSIC idMusic = ID_MUSIC::None;
    platform::Ref<platform::Button> btn_skip;
    // What the end of each dialogue leads to, and the HOME button: the scene wires them.
    std::function<void()> onStartClosed;
    std::function<void()> onEndClosed;
    std::function<void()> onHome;

    // Publishes the popup, reads the current song's scripts and line counts,
    // hides the skip button on the game's very first dialogue and asks for the
    // panel's frame picture.
    void awake() override;
    void onDestroy() override;

    // Whether the current song has a dialogue of each kind.
    bool IsHaveStartConversation() const;
    bool IsHaveEndConversation() const;
    bool IsHaveBossConversation() const;
    // Opens the popup and starts that dialogue.
    void CheckStartConversation();
    void CheckBossConversation();
    void CheckEndConversation();
    // Shows the running dialogue's next line, or closes it after its last one.
    void NextConversationStart();
    // Presents one line: portraits, panel bounce, typing.
    void ShowConversation(const Conversation& conversation);
    // Moves everything out; then the song starts (start dialogue) or is won (end dialogue).
    void CloseConversation();
    // Asks for the interstitial after which the running dialogue is skipped.
    void Button_Skip();
    // Ends the running dialogue at once.
    void Skip();
    void Button_Home();
    void SoundStart();
    void SoundStop();
    void Sound_Button_Click() {}

    // True while a dialogue runs and its current line has finished typing:
    // only then does a tap (or Enter, Space, the autoplay bot) go on.
    bool isWaitingForTap() const;

  private:
    // The current song's dialogues, or nullptr.
    const ConversationMuiscEmpty* SongEntry() const;
    void Open(StateConversation state);
    // Line `count` of `lines`, or the close once `maxCount` lines have been shown.
    void ShowLine(std::int32_t count, std::int32_t maxCount, const std::vector<Conversation>* lines);
    // The steps of a line: panel out, panel back, typed.
    void OnPanelOut(bool npcSide, const std::string& text);
    void OnPanelBack(const std::string& text);
    void OnLineTyped();
    void OnClosed();
    // The portrait picture of a line's speaker and expression, read once per path.
    std::shared_ptr<const platform::Picture> PortraitPicture(const Conversation& conversation);
    void Slide(const platform::Ref<platform::Image>& portrait, platform::Vec2 to);
    void SetInteractable(bool interactable);

    // From the opening of a dialogue until it starts to close: a second close
    // (a tap and a skip in the same moment) would start the song twice.
    bool running_ = false;
    // Tweens of the line being shown, stopped when the dialogue closes early.
    std::vector<platform::TweenHandle> lineTweens_;
};

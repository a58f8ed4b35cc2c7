/*
 * Plays a song's start, boss and end dialogues line by line, each with a portrait, a panel and
 * typed text. Open picks the dialogue and NextConversationStart shows the line its counter points
 * at. From there a chain of tween callbacks runs ShowConversation, OnPanelOut, OnPanelBack and
 * OnLineTyped, which advances the counter and lets the player tap again. When the counter reaches
 * the end, or on a skip, CloseConversation slides everything out and OnClosed tells the listener.
 * The script and the counters are set up in awake, so that must run first.
 */
#include "ui/Popup_Conversation.h"

#include "platform/assets/AssetLoader.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiTweens.h"
#include "state/AdvertRequests.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "state/PlayerOptions.h"

platform::Ref<Popup_Conversation> Popup_Conversation::THIS;

namespace {

// The shared dialogue frame picture.
constexpr ID_STORY FRAME_STORY{21};

bool isNpcSide(const Conversation& conversation) {
    return conversation.idTold == IdCharacterTold::NpcId;
}

// Gives nullptr when the image is gone or has no rect, and Slide then does nothing.
platform::RectTransform* rectOf(const platform::Ref<platform::Image>& image) {
    auto* target = image.get();
    return target != nullptr ? target->object().getComponent<platform::RectTransform>() : nullptr;
}

} // namespace

void Popup_Conversation::awake() {
    PanelBase::awake();
    THIS = platform::Ref<Popup_Conversation>(this);
    audioSource = platform::Ref<platform::AudioSource>(object().getComponent<platform::AudioSource>());
    stateConversation = StateConversation::Start;
    auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr)
        return;
    // Only the tutorial and story mode play dialogues; for other kinds of play awake stops before
    // counting lines.
    isShowConversation =
        pool->typeForPlaying == TypeForPlaying::Tutorial || pool->typeForPlaying == TypeForPlaying::StoryMode;
    idMusic = pool->iD_MUSIC;

    auto& prefs = engine().prefs();
    if (!prefs.hasKey(ObjectTag::FIRST_PLAY_GAME)) {
        // The very first dialogue of the game is seen through.
        if (auto* skip = btn_skip.get())
            skip->object().setActive(false);
        prefs.setInt(ObjectTag::FIRST_PLAY_GAME, 1);
    }
    // The callback holds the frame image rather than the popup, and checks that it still exists
    // when the picture arrives.
    pool->LoadIconStory(FRAME_STORY,
                        [frame = imgConversation](std::shared_ptr<const platform::Picture> picture) {
                            if (auto* image = frame.get())
                                image->picture = std::move(picture);
                        });

    if (pool->idScene != ID_Scene::Story)
        return;
    if (const ConversationEmpty* scripts = pool->conversationData.find(pool->idStory))
        conversationEmpty = *scripts;
    if (!isShowConversation)
        return;
    // Each counter is the index of the next line and each maximum the number of lines: with three
    // lines, 0, 1 and 2 are shown and a counter of 3 closes the dialogue.
    countStart = countEnd = countBoss = 0;
    maxCountStart = maxCountEnd = maxCountBoss = 0;
    if (const ConversationMuiscEmpty* song = SongEntry()) {
        maxCountStart = static_cast<std::int32_t>(song->listConversationStart.size());
        maxCountEnd = static_cast<std::int32_t>(song->listConversationEnd.size());
        maxCountBoss = static_cast<std::int32_t>(song->listConversationBoss.size());
    }
}

void Popup_Conversation::onDestroy() {
    // Cleared only while it still points here, so a popup that has since taken over THIS stays
    // reachable.
    if (THIS.get() == this)
        THIS.reset();
}

const ConversationMuiscEmpty* Popup_Conversation::SongEntry() const {
    return conversationEmpty.find(idMusic);
}

// Like its two siblings, this looks at the script alone, so it stays true after the lines have
// been played or skipped.
bool Popup_Conversation::IsHaveStartConversation() const {
    const auto* song = SongEntry();
    return song != nullptr && !song->listConversationStart.empty();
}

bool Popup_Conversation::IsHaveEndConversation() const {
    const auto* song = SongEntry();
    return song != nullptr && !song->listConversationEnd.empty();
}

bool Popup_Conversation::IsHaveBossConversation() const {
    const auto* song = SongEntry();
    return song != nullptr && !song->listConversationBoss.empty();
}

void Popup_Conversation::CheckStartConversation() {
    Open(StateConversation::Start);
}

void Popup_Conversation::CheckBossConversation() {
    Open(StateConversation::Boss);
}

void Popup_Conversation::CheckEndConversation() {
    Open(StateConversation::End);
}

// The state and running_ must be set before the first line is asked for, since
// NextConversationStart returns at once when not running. The counters are not reset here. A
// dialogue without lines still opens and goes straight to closing, so the start and end listeners
// are called in that case too.
void Popup_Conversation::Open(StateConversation state) {
    OpenUI();
    stateConversation = state;
    running_ = true;
    NextConversationStart();
}

// True only between the end of a line's typing and the next request; during the panel moves and
// the typing the group is not interactable.
bool Popup_Conversation::isWaitingForTap() const {
    const auto* group = cgThis.get();
    return running_ && group != nullptr && group->interactable;
}

void Popup_Conversation::SetInteractable(bool interactable) {
    if (auto* group = cgThis.get())
        group->interactable = interactable;
}

// Despite its name this serves all three dialogues. It does not move the counter, which
// OnLineTyped advances once the line is fully typed.
void Popup_Conversation::NextConversationStart() {
    if (!running_)
        return;
    // Locked until OnLineTyped, so a tap cannot start the next line over this one.
    SetInteractable(false);
    const auto* song = SongEntry();
    switch (stateConversation) {
    case StateConversation::Start:
        ShowLine(countStart, maxCountStart, song != nullptr ? &song->listConversationStart : nullptr);
        break;
    case StateConversation::End:
        ShowLine(countEnd, maxCountEnd, song != nullptr ? &song->listConversationEnd : nullptr);
        break;
    case StateConversation::Boss:
        ShowLine(countBoss, maxCountBoss, song != nullptr ? &song->listConversationBoss : nullptr);
        break;
    case StateConversation::None:
        break;
    }
}

void Popup_Conversation::ShowLine(std::int32_t count, std::int32_t maxCount,
                                  const std::vector<Conversation>* lines) {
    // The maximum was taken in awake and the size is read now; checking both keeps the index
    // inside the list.
    if (lines == nullptr || count >= maxCount || count >= static_cast<std::int32_t>(lines->size())) {
        CloseConversation();
        return;
    }
    ShowConversation((*lines)[static_cast<std::size_t>(count)]);
}

// Looks up the speaker, then that speaker's portrait for the line's status, then the picture. A
// miss at either of the first two steps gives nullptr, and ShowConversation then hides the image.
std::shared_ptr<const platform::Picture>
Popup_Conversation::PortraitPicture(const Conversation& conversation) {
    const ObjectPooling* pool = ObjectPooling::THIS.get();
    if (pool == nullptr)
        return nullptr;
    const EnemyEmtpyInfor* speaker = pool->dataEnemyInfor.find(conversation.idCharacter);
    const StatusCharacter* portrait = speaker != nullptr ? speaker->find(conversation.statusChar) : nullptr;
    return portrait != nullptr ? engine().assets().picture(portrait->sprStatus) : nullptr;
}

// The tween is kept in lineTweens_, so CloseConversation can kill a slide that is still under way.
void Popup_Conversation::Slide(const platform::Ref<platform::Image>& portrait, platform::Vec2 to) {
    if (auto* rect = rectOf(portrait)) {
        lineTweens_.emplace_back(
            platform::anchorMove(*rect, to, PORTRAIT_SECONDS).setEase(platform::Ease::InCirc).setUnscaled());
    }
}

// Starts one line: the speaker's portrait slides in and the other side's slides out while the text
// panel moves away. The rest of the line waits for that panel move to complete.
void Popup_Conversation::ShowConversation(const Conversation& conversation) {
    const bool npc = isNpcSide(conversation);
    const auto& speaking = npc ? imgEnemy : imgPlayer;
    const auto& silent = npc ? imgPlayer : imgEnemy;
    lineTweens_.clear();

    if (auto* portrait = speaking.get()) {
        portrait->picture = PortraitPicture(conversation);
        // A missing portrait leaves the side empty rather than a blank card.
        portrait->setEnabled(portrait->picture != nullptr);
        // A negative x scale mirrors the portrait.
        const float x = conversation.flip ? -PORTRAIT_SCALE : PORTRAIT_SCALE;
        portrait->object().setLocalScale({x, PORTRAIT_SCALE, PORTRAIT_SCALE});
    }
    if (auto* image = rectPanelShowImage.get()) {
        platform::Vec3 scale = image->object().localScale();
        // Only the sign side of x is set; the frame's y and z scale keep their values.
        scale.x = npc ? -1.0f : 1.0f;
        image->object().setLocalScale(scale);
    }
    Slide(speaking, npc ? posOnNpc : posOnPlayer);
    Slide(silent, npc ? posOffPlayer : posOffNPC);

    auto* panel = rectPanelShow.get();
    if (panel == nullptr)
        return;
    // The lane keys are read from the saved options for each line, so a key rebound between two
    // lines shows in the next one. The side and the text are captured by value and travel with the
    // callbacks.
    lineTweens_.emplace_back(
        platform::anchorMove(*panel, posOffPanelShow, PANEL_BOUNCE_SECONDS)
            .setUnscaled()
            .onComplete(
                [self = platform::Ref<Popup_Conversation>(this), npc,
                 text = PlayerOptions::load(engine().prefs()).withLaneKeys(conversation.stringConversation)] {
                    if (auto* popup = self.get())
                        popup->OnPanelOut(npc, text);
                }));
}

// The text and the speaker pointers change here, while the panel is away from its shown position,
// and then the panel moves back.
void Popup_Conversation::OnPanelOut(bool npcSide, const std::string& text) {
    if (auto* label = txtConversation.get())
        label->text.clear();
    if (auto* pointer = objToldNpc.get())
        pointer->setActive(npcSide);
    if (auto* pointer = objToldPlayer.get())
        pointer->setActive(!npcSide);
    auto* panel = rectPanelShow.get();
    if (panel == nullptr)
        return;
    lineTweens_.emplace_back(platform::anchorMove(*panel, posOnPanelShow, PANEL_BOUNCE_SECONDS)
                                 .setUnscaled()
                                 .onComplete([self = platform::Ref<Popup_Conversation>(this), text] {
                                     if (auto* popup = self.get())
                                         popup->OnPanelBack(text);
                                 }));
}

void Popup_Conversation::OnPanelBack(const std::string& text) {
    SoundStart();
    auto* label = txtConversation.get();
    // With no label there is nothing to type, so the line counts as typed at once and the dialogue
    // can go on.
    if (label == nullptr) {
        OnLineTyped();
        return;
    }
    lineTweens_.emplace_back(platform::typeText(*label, text, TYPING_SECONDS)
                                 .setUnscaled()
                                 .onComplete([self = platform::Ref<Popup_Conversation>(this)] {
                                     if (auto* popup = self.get())
                                         popup->OnLineTyped();
                                 }));
}

// Reached only when a line has run its course; a line cut short by a skip does not advance its
// counter here.
void Popup_Conversation::OnLineTyped() {
    SoundStop();
    SetInteractable(true);
    switch (stateConversation) {
    case StateConversation::Start:
        ++countStart;
        break;
    case StateConversation::Boss:
        ++countBoss;
        break;
    case StateConversation::End:
        ++countEnd;
        break;
    case StateConversation::None:
        break;
    }
}

void Popup_Conversation::CloseConversation() {
    if (!running_)
        return;
    // Set before the slides start, so further requests for a line or a second close are ignored
    // while the popup moves out.
    running_ = false;
    // A line cut short by a skip must not finish typing over the closing popup.
    for (auto& tween : lineTweens_)
        tween.kill();
    lineTweens_.clear();
    // OnLineTyped will not run for a line that was cut, so the typing sound is stopped here.
    SoundStop();
    // These slides must come after the kill loop above, or they would be killed with the line's
    // own tweens.
    Slide(imgPlayer, posOffPlayer);
    Slide(imgEnemy, posOffNPC);
    auto* panel = rectPanelShow.get();
    if (panel == nullptr) {
        OnClosed();
        return;
    }
    platform::anchorMove(*panel, posOffPanelShow, CLOSE_SECONDS)
        .setUnscaled()
        .onComplete([self = platform::Ref<Popup_Conversation>(this)] {
            if (auto* popup = self.get())
                popup->OnClosed();
        });
}

void Popup_Conversation::OnClosed() {
    lineTweens_.clear();
    if (auto* label = txtConversation.get())
        label->text.clear();
    CloseUI();
    // NextConversationStart locked the group before it found no line left, so it is unlocked here
    // for the next use.
    SetInteractable(true);
    switch (stateConversation) {
    case StateConversation::Start:
        // Changed before the callback runs: a listener that opens another dialogue from it sets
        // its own state, which must not be overwritten afterwards.
        stateConversation = StateConversation::None;
        if (onStartClosed)
            onStartClosed();
        break;
    case StateConversation::End:
        if (onEndClosed)
            onEndClosed();
        break;
    // A boss dialogue has no listener; it simply closes.
    case StateConversation::Boss:
    case StateConversation::None:
        break;
    }
}

void Popup_Conversation::Button_Skip() {
    // The skip itself happens in the callback of the advert request, by which time the popup may
    // be gone.
    AdvertRequests::showInterstitial(TYPE_INTER::SKIPCONVERSATION,
                                     [self = platform::Ref<Popup_Conversation>(this)] {
                                         if (auto* popup = self.get())
                                             popup->Skip();
                                     });
}

void Popup_Conversation::Skip() {
    switch (stateConversation) {
    case StateConversation::Start:
        if (!running_)
            return;
        // Marks the start dialogue as fully read, so opening it again closes it without showing a
        // line. Boss and end dialogues leave their counters where they are.
        countStart = maxCountStart;
        CloseConversation();
        break;
    case StateConversation::Boss:
    case StateConversation::End:
        CloseConversation();
        break;
    case StateConversation::None:
        break;
    }
}

void Popup_Conversation::Button_Home() {
    if (onHome)
        onHome();
}

void Popup_Conversation::SoundStart() {
    auto* source = audioSource.get();
    if (source == nullptr || !soundText)
        return;
    source->clip = soundText;
    // Looped because the typing may outlast the clip; SoundStop ends it.
    source->loop = true;
    source->play();
}

void Popup_Conversation::SoundStop() {
    if (auto* source = audioSource.get())
        source->stop();
}

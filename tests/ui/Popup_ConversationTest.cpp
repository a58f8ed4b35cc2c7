// The dialogue popup on its own: which side a line is shown on, what it reads
// from the dialogue table for the selected song, and the songs it stays out of.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "scenes/Templates.h"
#include "scenes/TemplatesUi.h"
#include "state/ObjectPooling.h"
#include "ui/GameWorld.h"
#include "ui/Popup_Conversation.h"

namespace {

// Builds the dialogue popup against a pool that names the play type, scene, story and song, then
// steps frames until it waits for a tap or closes. Some tests put a line or a sound of their own
// into the built popup; others check what it took from the authored dialogue table. The selection
// therefore has to be in place before the popup is built, while replaced lines go in between
// building and starting the dialogue.
constexpr ID_MUSIC WEEK1_FIRST{1};
constexpr ID_MUSIC WEEK1_LAST{3};
constexpr ID_STORY WEEK1{5};
constexpr ID_ENEMY ROCCO{2};

struct Popup_ConversationTest : ::testing::Test {
    GameWorld world;
    platform::Engine& engine = world.engine;
    ObjectPooling* pool = nullptr;

    void SetUp() override {
        // The speakers' portraits as the build baked them.
        const auto baked = std::filesystem::path(SINGOFF_DATA_DIR) / "art" / "portraits";
        // The parent folder is made first because the recursive copy creates the target folder
        // itself but not a missing parent.
        std::filesystem::create_directories(world.data.path() / "art");
        std::filesystem::copy(baked, world.data.path() / "art" / "portraits",
                              std::filesystem::copy_options::recursive);
        pool = &engine.createObject("ObjectPooling").addComponent<ObjectPooling>();
        select(TypeForPlaying::StoryMode, WEEK1_FIRST);
    }

    void select(TypeForPlaying type, ID_MUSIC song) {
        pool->typeForPlaying = type;
        // The scene matters as much as the song: with PanelSelect here instead of Story, the popup
        // ends up with no scripts at all.
        pool->idScene = ID_Scene::Story;
        pool->idStory = WEEK1;
        pool->iD_MUSIC = song;
    }

    // The popup has already read the pool when this returns, as tests check its line counts
    // without running a frame. Call select() or change the pool before this, not after.
    Popup_Conversation& build() {
        return *buildConversationPopup(engine, ui_kit::canvas(engine, "Canvas", 0));
    }

    static platform::Vec2 at(const platform::Ref<platform::Image>& image) {
        return image->object().getComponent<platform::RectTransform>()->anchoredPosition;
    }
};

// One row of the side table: who speaks and whether the line is flipped, then the side and the
// signed portrait scale expected. The two are independent: NpcId with flip stays on the NPC side
// and only turns its portrait to -1.5. NormalId counts as the player's side.
struct Side {
    IdCharacterTold told;
    bool flip;
    bool npcSide;
    float portraitScaleX;
};

TEST_F(Popup_ConversationTest, ALineIsShownOnItsSpeakersSide) {
    const Side sides[] = {
        {IdCharacterTold::NormalId, false, false, 1.5f}, {IdCharacterTold::PlayerId, false, false, 1.5f},
        {IdCharacterTold::PlayerId, true, false, -1.5f}, {IdCharacterTold::NpcId, false, true, 1.5f},
        {IdCharacterTold::NpcId, true, true, -1.5f},
    };
    for (const Side& side : sides) {
        auto& popup = build();
        Conversation line;
        line.idTold = side.told;
        line.idCharacter = ROCCO;
        line.statusChar = StatusChar::angry;
        line.flip = side.flip;
        line.stringConversation = "<b>Hit</b> it!";
        // Replaces the authored script with a single line under the selected song's id. The count
        // below is kept apart from the list and was filled at build time, so it has to be set to
        // match.
        popup.conversationEmpty.listData = {{WEEK1_FIRST, {line}, {}, {}}};
        popup.maxCountStart = 1;
        popup.CheckStartConversation();
        // The line needs some frames to come in and type out, so positions and text are compared
        // only once the popup waits for a tap.
        ASSERT_GT(world.runUntil([&] { return popup.isWaitingForTap(); }), 0);

        const auto& speaking = side.npcSide ? popup.imgEnemy : popup.imgPlayer;
        const auto& silent = side.npcSide ? popup.imgPlayer : popup.imgEnemy;
        const int told = static_cast<int>(side.told);
        // Exactly one portrait is on stage. For NpcId the enemy image stands at posOnNpc and the
        // player image at posOffPlayer; for the other speakers it is the reverse.
        EXPECT_EQ(at(speaking), side.npcSide ? popup.posOnNpc : popup.posOnPlayer) << told;
        EXPECT_EQ(at(silent), side.npcSide ? popup.posOffPlayer : popup.posOffNPC) << told;
        ASSERT_NE(speaking->picture, nullptr) << told;
        EXPECT_EQ(speaking->picture->width, 432) << "Rocco's angry bust";
        EXPECT_TRUE(speaking->enabled());
        // The sign of x carries the flip and y stays at 1.5, so the portrait is mirrored sideways
        // only. The panel image below is mirrored by side instead, whatever the flip says.
        EXPECT_EQ(speaking->object().localScale().x, side.portraitScaleX) << told << side.flip;
        EXPECT_EQ(speaking->object().localScale().y, 1.5f);
        EXPECT_EQ(popup.rectPanelShowImage->object().localScale().x, side.npcSide ? -1.0f : 1.0f) << told;
        EXPECT_EQ(popup.objToldNpc->activeSelf(), side.npcSide) << told;
        EXPECT_EQ(popup.objToldPlayer->activeSelf(), !side.npcSide) << told;
        EXPECT_EQ(popup.rectPanelShow->anchoredPosition, popup.posOnPanelShow);
        EXPECT_EQ(popup.txtConversation->text, "<b>Hit</b> it!");
        // Each round builds its own popup, so the old one is destroyed and a frame run before the
        // next is built.
        engine.destroy(platform::Ref<platform::SceneObject>(&popup.object()));
        world.frames(1);
    }
}

TEST_F(Popup_ConversationTest, ALineTypesInRealTimeToALoopingTypingSound) {
    auto& popup = build();
    auto typing = std::make_shared<platform::AudioClip>();
    // A silent clip is enough, since the test looks at which clip is playing and whether it loops,
    // not at what is heard.
    typing->samples.assign(4800 * 2, 0.0f);
    popup.soundText = typing;
    // A dialogue can run while the game is frozen, and must not freeze with it.
    engine.time().timeScale = 0.0f;
    popup.CheckStartConversation();
    auto& voice = *popup.audioSource;

    // Two bounce lengths and two spare frames land after typing has begun but before it ends, so
    // the sound is on while the text is still partly hidden.
    world.frames(GameWorld::framesFor(2 * Popup_Conversation::PANEL_BOUNCE_SECONDS) + 2);
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_TRUE(voice.loop);
    EXPECT_EQ(voice.clip, typing);
    EXPECT_LT(popup.txtConversation->visibleFraction, 1.0f);
    // The rest of the line must appear within one more second. The typing sound stops with it, and
    // countStart then stands at one line shown.
    ASSERT_GT(world.runUntil([&] { return popup.isWaitingForTap(); }, GameWorld::framesFor(1.0f)), 0);
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(popup.countStart, 1);
}

TEST_F(Popup_ConversationTest, ReadsTheLineCountsOfTheSelectedSong) {
    const auto* authored = pool->conversationData.find(WEEK1);
    ASSERT_NE(authored, nullptr);
    const auto* first = authored->find(WEEK1_FIRST);
    ASSERT_NE(first, nullptr);
    auto& popup = build();
    EXPECT_EQ(Popup_Conversation::THIS.get(), &popup);
    EXPECT_EQ(popup.stateConversation, StateConversation::Start);
    EXPECT_TRUE(popup.isShowConversation);
    // Compared with the authored list itself and not a fixed number, so adding or removing lines
    // in the table does not break this check.
    EXPECT_EQ(popup.maxCountStart, static_cast<std::int32_t>(first->listConversationStart.size()));
    EXPECT_TRUE(popup.IsHaveStartConversation());
    EXPECT_FALSE(popup.IsHaveEndConversation()) << "week 1 ends after its last song";
    EXPECT_FALSE(popup.IsHaveBossConversation());
}

TEST_F(Popup_ConversationTest, ASongWithAnEmptyStartListStartsWithoutADialogue) {
    // Relies on the authored data: the third song has no opening lines but does have closing ones.
    select(TypeForPlaying::StoryMode, WEEK1_LAST);
    auto& popup = build();
    EXPECT_FALSE(popup.IsHaveStartConversation());
    EXPECT_TRUE(popup.IsHaveEndConversation());
    EXPECT_GT(popup.maxCountEnd, 0);
}

TEST_F(Popup_ConversationTest, ASongNotStartedFromAStoryMenuHasNoScripts) {
    pool->idScene = ID_Scene::PanelSelect;
    auto& popup = build();
    EXPECT_TRUE(popup.conversationEmpty.listData.empty());
    EXPECT_FALSE(popup.IsHaveStartConversation());
}

TEST_F(Popup_ConversationTest, AFreePlaySongHasNoLinesSoAFoundDialogueClosesAtOnce) {
    // select() still sets the scene to Story, so only the play type differs from the default
    // setup.
    select(TypeForPlaying::FreePlay, WEEK1_FIRST);
    auto& popup = build();
    EXPECT_FALSE(popup.isShowConversation);
    EXPECT_EQ(popup.maxCountStart, 0);
    // True although the count is 0, so the dialogue does get started. The popup must then close by
    // itself, or it would stay open with nothing to tap through.
    ASSERT_TRUE(popup.IsHaveStartConversation());

    popup.CheckStartConversation();
    EXPECT_TRUE(popup.isOpen());
    const int frames = world.runUntil([&] { return !popup.isOpen(); });
    // Closing takes CLOSE_SECONDS, give or take two frames. The state must also end at None and
    // not stay at Start.
    EXPECT_NEAR(frames, GameWorld::framesFor(Popup_Conversation::CLOSE_SECONDS), 2);
    EXPECT_TRUE(popup.txtConversation->text.empty());
    EXPECT_EQ(popup.stateConversation, StateConversation::None);
}

} // namespace

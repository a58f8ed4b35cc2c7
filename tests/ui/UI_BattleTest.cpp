// Story selection: what the panel shows for a story, paging, the difficulty
// chooser, automatic and advert unlocks, the story start and the way back.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneObject.h"
#include "state/IHomeMenu.h"
#include "state/IStoryPanel.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/HomeWorld.h"
#include "ui/MenuHome.h"
#include "ui/PanelSelect.h"
#include "ui/RecordingAdverts.h"
#include "ui/UI_Battle.h"

namespace {

// A story's id is not its place in the list: this one has id 6 but stands at index 2.
constexpr ID_STORY WEEK_2{6};

struct UI_BattleTest : ::testing::Test {
    HomeWorld world;
    RecordingAdverts* adverts = nullptr;
    UI_Battle* story = nullptr;

    void SetUp() override {
        world.boot();
        adverts = &RecordingAdverts::install(world.pool());
        story = world.menu().uiBattle.get();
    }
    platform::PreferenceStore& prefs() { return world.engine.prefs(); }
    // Opens story selection from the home panel, as the story button does.
    void open() {
        // Story selection takes some frames to open, so the helper waits up to 60 for it. As in
        // any void helper, a failed ASSERT ends only this function.
        ASSERT_TRUE(world.tap("MenuHome/BtnStoryMode"));
        ASSERT_GT(world.runUntil([&] { return story->isOpen(); }, 60), 0);
    }
    void showStory(ID_STORY id) {
        // Pages forward until the story comes up. The id must be one that paging shows: the
        // tutorial is skipped, so asking for it would never end.
        while (story->idStory != id)
            story->Btn_Next_Story();
    }
    // Gives the live save, so a change is seen by the panel at once. The story must have one, as
    // the result of find() is not checked.
    StoryEmptySave& saveOf(ID_STORY id) { return *world.pool().dataStorySave.find(id); }
    // The lock is the first child of the track's title. Its own flag is read, so the answer
    // doesn't depend on whether the title itself is visible.
    bool lockShown(int track) const {
        return story->listTxtNameSongs[static_cast<std::size_t>(track)]->object().child(0)->activeSelf();
    }
    bool shown(const platform::Component* part) const { return part->object().activeInHierarchy(); }
};

TEST_F(UI_BattleTest, ShowsTheStoryWithItsTracksScoreAndCoins) {
    prefs().setInt(ObjectTag::COIN, 420);
    // Done before opening, because the panel reads the song keys when it fills in its tracks.
    prefs().deleteKey(ObjectTag::songKey(3));
    saveOf(ID_STORY::Week_1).highScore = 12345.5f;
    open();
    EXPECT_EQ(story->txtNameID->text, "Week 1: Block Party");
    EXPECT_EQ(story->txtNameEnemy->text, "vs. Rocco, the boombox baron");
    EXPECT_EQ(story->txtScore->text, "Score 12345.5");
    EXPECT_EQ(story->txtCoin->text, "420");
    EXPECT_NE(story->imgEnemy->picture, nullptr);
    EXPECT_NE(story->iconEnemy->picture, nullptr);
    const char* const names[] = {"Sunny Side", "Backyard Brawl", "Rooftop Rumble"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(shown(story->listTxtNameSongs[static_cast<std::size_t>(i)].get()));
        EXPECT_EQ(story->listTxtNameSongs[static_cast<std::size_t>(i)]->text, names[i]);
    }
    // Tracks count from zero here, so the deleted key of song-table position 3 shows as a lock on
    // track 2 alone.
    EXPECT_FALSE(lockShown(0));
    EXPECT_FALSE(lockShown(1));
    EXPECT_TRUE(lockShown(2)) << "song-table position 3 is no longer unlocked";
    // The panel has more title lines than this story has tracks, and the spare ones must be
    // hidden.
    EXPECT_FALSE(shown(story->listTxtNameSongs[3].get()));
    EXPECT_FALSE(shown(story->listTxtNameSongs[4].get()));
    EXPECT_TRUE(shown(story->btnStart.get()));
    EXPECT_FALSE(shown(story->txtUnLock.get()));
    // The first track of the story is the song it starts with.
    EXPECT_EQ(story->idMusic, ID_MUSIC{1});
    EXPECT_EQ(story->idEnemy, ID_ENEMY{2});
    EXPECT_EQ(world.pool().listMusics, (std::vector<ID_MUSIC>{ID_MUSIC{1}, ID_MUSIC{2}, ID_MUSIC{3}}));
}

TEST_F(UI_BattleTest, PagingGoesRoundThePlayableStoriesAndNeverShowsTheTutorial) {
    open();
    const auto& stories = world.pool().dataStory.listStory;
    ASSERT_GE(stories.size(), 3u);
    ASSERT_EQ(stories[1].idStory, ID_STORY::Week_1);
    ASSERT_EQ(stories[2].idStory, WEEK_2);
    // On from week 1 through every later story, then round past the tutorial to week 1 again.
    for (std::size_t i = 2; i < stories.size(); ++i) {
        ASSERT_TRUE(world.tap("UI_Battle/Frame/BtnNextStory"));
        EXPECT_EQ(story->idStory, stories[i].idStory);
    }
    // One tap past the last story gives week 1 at index 1: the tutorial at index 0 is stepped
    // over. The tap back then returns to the last index.
    ASSERT_TRUE(world.tap("UI_Battle/Frame/BtnNextStory"));
    EXPECT_EQ(story->idStory, ID_STORY::Week_1);
    EXPECT_EQ(story->indexStory, 1);
    ASSERT_TRUE(world.tap("UI_Battle/Frame/BtnPreStory"));
    EXPECT_EQ(story->idStory, stories.back().idStory);
    EXPECT_EQ(story->indexStory, static_cast<int>(stories.size()) - 1);
    // Paging changes the shown story only.
    EXPECT_EQ(world.pool().idStory, ID_STORY::Week_1);
}

TEST_F(UI_BattleTest, TheDifficultyGoesRoundWithItsPicture) {
    // Set before opening, since the panel takes its first difficulty from the pool.
    world.pool().typeDifficult = DIFFICULT::hard;
    open();
    // The pictures lie in the order easy, normal, hard. From index 2 a step on wraps to 0, a step
    // back wraps to 2 again, and one more gives 1.
    EXPECT_EQ(story->imgDifficult->picture, story->listDifficult[2]);
    ASSERT_TRUE(world.tap("UI_Battle/Frame/Difficult/BtnNextDifficult"));
    EXPECT_EQ(story->typeDifficult, DIFFICULT::easy);
    EXPECT_EQ(story->imgDifficult->picture, story->listDifficult[0]);
    ASSERT_TRUE(world.tap("UI_Battle/Frame/Difficult/BtnPreDifficult"));
    EXPECT_EQ(story->typeDifficult, DIFFICULT::hard);
    ASSERT_TRUE(world.tap("UI_Battle/Frame/Difficult/BtnPreDifficult"));
    EXPECT_EQ(story->typeDifficult, DIFFICULT::normal);
    EXPECT_EQ(story->imgDifficult->picture, story->listDifficult[1]);
    // Without these two checks, a list of empty or identical pictures would pass all the
    // comparisons above.
    ASSERT_NE(story->listDifficult[1], nullptr);
    EXPECT_NE(story->listDifficult[0], story->listDifficult[1]);
}

// The pool asks for hard, yet the panel must settle on easy. The chooser is tried both ways: a tap
// can't reach it, and calling its handlers directly changes nothing either.
TEST_F(UI_BattleTest, TheTutorialStoryHidesTheChooserAndStaysOnEasy) {
    world.pool().idStory = ID_STORY::Tutorial;
    world.pool().typeDifficult = DIFFICULT::hard;
    // Data first, then the panel, called directly because the tutorial can't be reached by paging.
    story->StartSetData();
    story->OpenUI();
    EXPECT_EQ(story->typeDifficult, DIFFICULT::easy);
    EXPECT_EQ(story->imgDifficult->picture, story->listDifficult[0]);
    EXPECT_EQ(story->cgDifficult->alpha, 0.0f);
    EXPECT_FALSE(world.tap("UI_Battle/Frame/Difficult/BtnNextDifficult"));
    story->Btn_Next_Difficult();
    story->Btn_Pre_Difficult();
    EXPECT_EQ(story->typeDifficult, DIFFICULT::easy);
    EXPECT_EQ(story->cgDifficult->alpha, 0.0f);
}

// One story, the song keys set for it, and whether showing it should then unlock it. `name` also
// becomes the name of the generated test.
struct AutoUnlockCase {
    const char* name;
    ID_STORY story;
    std::vector<int> unlockedSongs;
    bool opens;
};

class UI_BattleAutoUnlockTest : public UI_BattleTest, public ::testing::WithParamInterface<AutoUnlockCase> {};

// Showing a locked story is what triggers the check. The save, the start button, the locked text
// and the stored record must all agree on the result.
TEST_P(UI_BattleAutoUnlockTest, OpensOnlyWhenEveryRequiredSongIsUnlocked) {
    const AutoUnlockCase& c = GetParam();
    saveOf(c.story).isUnlock = false;
    // The locked state is stored first, so the text read below is the record of a locked story and
    // differs later only if the unlock was saved.
    world.pool().SaveDataStory();
    // Clears keys 0 to 10, so that only the songs listed by the case count as unlocked.
    for (int n = 0; n < 11; ++n)
        prefs().deleteKey(ObjectTag::songKey(n));
    for (int n : c.unlockedSongs)
        prefs().setBool(ObjectTag::songKey(n), true);
    const std::string savedBefore = prefs().getString(ObjectTag::DATA_STORY);
    open();
    showStory(c.story);
    EXPECT_EQ(saveOf(c.story).isUnlock, c.opens);
    EXPECT_EQ(shown(story->btnStart.get()), c.opens);
    EXPECT_EQ(shown(story->txtUnLock.get()), !c.opens);
    EXPECT_EQ(prefs().getString(ObjectTag::DATA_STORY) != savedBefore, c.opens);
}

// Week 2 opens with songs 4 to 7 and stays shut when 7 is missing. Week 1 stays shut even with all
// eleven keys set, so songs alone don't open it.
INSTANTIATE_TEST_SUITE_P(Stories, UI_BattleAutoUnlockTest,
                         ::testing::Values(AutoUnlockCase{"Week2AllSongs", WEEK_2, {4, 5, 6, 7}, true},
                                           AutoUnlockCase{"Week2OneMissing", WEEK_2, {4, 5, 6}, false},
                                           AutoUnlockCase{"Week1NeverBySongs",
                                                          ID_STORY::Week_1,
                                                          {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                                          false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UI_BattleTest, ARewardedAdvertUnlocksTheStoryThatAskedForIt) {
    const std::string savedBefore = prefs().getString(ObjectTag::DATA_STORY);
    open();
    showStory(WEEK_2);
    // Week 2 must still be locked after being shown, otherwise the advert would have nothing to
    // unlock.
    ASSERT_FALSE(saveOf(WEEK_2).isUnlock);
    ASSERT_TRUE(world.tap("UI_Battle/Frame/TxtUnLock/BtnWatchAdsUnlock"));
    EXPECT_EQ(adverts->rewarded, std::vector<TYPE_REWARD>{TYPE_REWARD::UnlockStory});
    EXPECT_FALSE(saveOf(WEEK_2).isUnlock);

    // The request's own continuation takes the reward to the panel that asked.
    adverts->grantReward();
    EXPECT_TRUE(saveOf(WEEK_2).isUnlock);
    EXPECT_TRUE(shown(story->btnStart.get()));
    EXPECT_FALSE(shown(story->txtUnLock.get()));
    EXPECT_NE(prefs().getString(ObjectTag::DATA_STORY), savedBefore);
}

TEST_F(UI_BattleTest, StartingAStoryOnHardWritesTheSelectionAndLoadsItsChart) {
    // The chart has a title of its own, so finding that title in the pool at the end proves that
    // the hard chart was loaded. It needs no notes for that.
    world.data.write("Data/sunny-side-hard.json",
                     R"({"song": {"song": "Sunny Side hard", "bpm": 116, "notes": []}})");
    // A score left over from earlier play, to show that starting a story resets it to 0.
    world.pool().m_Score = 900;
    open();
    // One step back gives hard only when the panel starts on easy, which the next line confirms.
    ASSERT_TRUE(world.tap("UI_Battle/Frame/Difficult/BtnPreDifficult"));
    ASSERT_EQ(story->typeDifficult, DIFFICULT::hard);
    ASSERT_TRUE(world.tap("UI_Battle/Frame/BtnStart"));
    EXPECT_EQ(adverts->interstitials.back(), TYPE_INTER::LOADGAME);
    // The recorded advert leads on a frame later and the scene still has to load, so the start is
    // waited for.
    ASSERT_GT(world.runUntil([&] { return world.gamePlayEntries == 1; }), 0);
    const ObjectPooling& pool = world.pool();
    EXPECT_EQ(pool.idScene, ID_Scene::Story);
    EXPECT_EQ(pool.m_Score, 0.0f);
    EXPECT_EQ(pool.typeDifficult, DIFFICULT::hard);
    EXPECT_EQ(pool.idStory, ID_STORY::Week_1);
    EXPECT_EQ(pool.iD_MUSIC, ID_MUSIC{1});
    EXPECT_EQ(pool.idEnemy, ID_ENEMY{2});
    EXPECT_EQ(pool.dataRootBattleSelect.song.song, "Sunny Side hard");
}

TEST_F(UI_BattleTest, ATapOnTheCardKeepsThePanelAndATapBesideItClosesIt) {
    open();
    const platform::Vec2 onCard = world.centreOf(story->txtNameEnemy->object());
    // Makes sure the card has been laid out, so that the touch really lands on it.
    ASSERT_GT(onCard.x, 0.0f);
    world.touchAt(onCard);
    EXPECT_TRUE(story->isOpen());
    // Close to the corner of the screen, outside the card.
    world.touchAt({4, 4});
    EXPECT_FALSE(story->isOpen());
    EXPECT_TRUE(world.menu().isOpen());
}

TEST_F(UI_BattleTest, BackClosesThePanelAndRemembersTheFirstTimeOnly) {
    open();
    // Switched off by hand, so that finding it on again shows that Back did it.
    world.menu().panelSelect->btnGetStart->interactable = false;
    ASSERT_FALSE(prefs().hasKey(ObjectTag::FIRST_RATE));
    ASSERT_TRUE(world.tap("UI_Battle/Frame/BtnBack"));
    EXPECT_FALSE(story->isOpen());
    EXPECT_TRUE(world.menu().panelSelect->btnGetStart->interactable);
    EXPECT_EQ(prefs().getInt(ObjectTag::FIRST_RATE), 1);
    EXPECT_FALSE(prefs().dirty());

    // A value that Back would not write itself: still finding 5 proves that the key is written
    // only when it is absent.
    prefs().setInt(ObjectTag::FIRST_RATE, 5);
    open();
    ASSERT_TRUE(world.tap("UI_Battle/Frame/BtnBack"));
    EXPECT_EQ(prefs().getInt(ObjectTag::FIRST_RATE), 5);
}

} // namespace

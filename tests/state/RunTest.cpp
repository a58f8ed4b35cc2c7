// The run: what each start selects, the score carried through a story, the
// results recorded at its end, replays, and the saves each step flushes. A
// game-state object with a small hand-made table, an in-memory store and a
// chart reader that notes what it was asked for: no engine is needed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/prefs/PreferenceStore.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "state/Run.h"

namespace {

constexpr ID_STORY WEEK_1{5};
constexpr ID_STORY WEEK_2{6};

// The order of the members matters: run is built from the pool, the store and a callback that
// appends to charts, so it is declared after them. It is written ::Run because inside a fixture a
// plain Run would find the method of testing::Test.
struct RunTest : ::testing::Test {
    ObjectPooling pool;
    std::unique_ptr<platform::PreferenceStore> prefs = platform::PreferenceStore::inMemory();
    // The charts the run asked for, in order.
    std::vector<std::pair<ID_MUSIC, DIFFICULT>> charts;
    ::Run run{pool, *prefs,
              [this](ID_MUSIC song, DIFFICULT difficulty) { charts.emplace_back(song, difficulty); }};

    // Also called by hand between the cases of a test, so it clears or replaces each list instead
    // of adding to it. The store, idStory and songSelectedToPlay are left as they are.
    void SetUp() override {
        charts.clear();
        pool.dataSong.listSong.clear();
        for (int id : {1, 2, 3, 4})
            pool.dataSong.listSong.push_back({"Song " + std::to_string(id), ID_MUSIC{id}});
        // The order of this table decides which story follows which: the tutorial, then WEEK_1,
        // then WEEK_2, which is the last.
        pool.dataStory.listStory = {{ID_STORY::Tutorial, {ID_MUSIC::Tutorial}, {}, "", "", ""},
                                    {WEEK_1, {ID_MUSIC{1}, ID_MUSIC{2}, ID_MUSIC{3}}, {}, "", "", ""},
                                    {WEEK_2, {ID_MUSIC{4}}, {}, "", "", ""}};
        pool.dataStorySave.listStorySave = {
            {ID_STORY::Tutorial, true, 0}, {WEEK_1, true, 300}, {WEEK_2, false, 0}};
        // Song 3 has another opponent than songs 1 and 2, so a story run can show that the
        // opponent changes along with the song.
        pool.dataBackground.listBg = {{ID_MUSIC::Tutorial, ID_MODE::Mode_1, ID_ENEMY{28}, ID_BG{1}},
                                      {ID_MUSIC{1}, ID_MODE::Mode_1, ID_ENEMY{2}, ID_BG{2}},
                                      {ID_MUSIC{2}, ID_MODE::Mode_1, ID_ENEMY{2}, ID_BG{2}},
                                      {ID_MUSIC{3}, ID_MODE::Mode_1, ID_ENEMY{3}, ID_BG{2}},
                                      {ID_MUSIC{4}, ID_MODE::Mode_1, ID_ENEMY{4}, ID_BG{3}}};
        // What a previous run left behind.
        pool.m_Score = 5000;
        pool.isRestart = true;
        pool.idScene = ID_Scene::PanelFreePlay;
        pool.listMusics = {ID_MUSIC{4}};
    }

    // The result of find() is not checked, so only stories entered in SetUp may be asked for.
    float storyBest(ID_STORY story) const { return pool.dataStorySave.find(story)->highScore; }
};

TEST_F(RunTest, EveryStartSelectsItsSongFromZero) {
    const struct {
        const char* name;
        // A common signature for the three starts; startTutorial gives no result to test, so its
        // case returns true itself.
        std::function<bool(::Run&)> start;
        TypeForPlaying type;
        DIFFICULT difficulty;
        ID_STORY story;
        ID_MUSIC song;
        ID_ENEMY opponent;
    } cases[] = {
        {"tutorial",
         [](::Run& r) {
             r.startTutorial();
             return true;
         },
         TypeForPlaying::Tutorial, DIFFICULT::easy, ID_STORY::Tutorial, ID_MUSIC::Tutorial, ID_ENEMY{28}},
        {"free play", [](::Run& r) { return r.startFreePlay(2, DIFFICULT::hard); }, TypeForPlaying::FreePlay,
         DIFFICULT::hard, ID_STORY::None, ID_MUSIC{3}, ID_ENEMY{3}},
        {"story", [](::Run& r) { return r.startStory(WEEK_1, DIFFICULT::normal); }, TypeForPlaying::StoryMode,
         DIFFICULT::normal, WEEK_1, ID_MUSIC{1}, ID_ENEMY{2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back the leftovers of an earlier run, such as the score of 5000, so each zero below
        // is the work of this start.
        SetUp();
        // SetUp does not touch idStory, and the tutorial case would otherwise leave its own id
        // behind for free play.
        pool.idStory = ID_STORY::None;
        ASSERT_TRUE(c.start(run));
        EXPECT_EQ(pool.typeForPlaying, c.type);
        EXPECT_EQ(pool.typeDifficult, c.difficulty);
        EXPECT_EQ(pool.idStory, c.story);
        EXPECT_EQ(pool.iD_MUSIC, c.song);
        EXPECT_EQ(pool.idEnemy, c.opponent);
        EXPECT_EQ(pool.m_Score, 0.0f);
        EXPECT_EQ(run.carriedScore(), 0.0f);
        EXPECT_EQ(pool.idScene, ID_Scene::Story);
        EXPECT_FALSE(pool.isRestart) << "a new run shows its opening dialogue";
        EXPECT_EQ(charts, (std::vector<std::pair<ID_MUSIC, DIFFICULT>>{{c.song, c.difficulty}}));
    }
    // These two lines lean on the order of the cases: the track list comes from the story, which
    // ran last, and the index 2 is still there from free play. The index counts from zero, so 2 is
    // song 3.
    EXPECT_EQ(pool.listMusics, (std::vector<ID_MUSIC>{ID_MUSIC{1}, ID_MUSIC{2}, ID_MUSIC{3}}));
    EXPECT_EQ(pool.songSelectedToPlay, 2);
}

TEST_F(RunTest, AStartTheTablesCannotServeChangesNothing) {
    // Story 7 is in the table but has no tracks, while story 9 is not in it at all. The free-play
    // indexes -1 and 4 lie just outside the four songs, 0 to 3.
    pool.dataStory.listStory.push_back({ID_STORY{7}, {}, {}, "", "", ""});
    pool.iD_MUSIC = ID_MUSIC{4};
    EXPECT_FALSE(run.startFreePlay(-1, DIFFICULT::easy));
    EXPECT_FALSE(run.startFreePlay(4, DIFFICULT::easy));
    EXPECT_FALSE(run.startStory(ID_STORY{9}, DIFFICULT::easy));
    EXPECT_FALSE(run.startStory(ID_STORY{7}, DIFFICULT::easy)) << "a story without tracks";
    // The leftovers from SetUp must all survive, so a start has to check its request before it
    // changes anything.
    EXPECT_EQ(pool.iD_MUSIC, ID_MUSIC{4});
    EXPECT_EQ(pool.m_Score, 5000.0f);
    EXPECT_EQ(pool.idScene, ID_Scene::PanelFreePlay);
    EXPECT_TRUE(charts.empty());
}

TEST_F(RunTest, AStoryCarriesItsScoreSongToSongAndRecordsItsEnd) {
    ASSERT_TRUE(run.startStory(WEEK_1, DIFFICULT::normal));
    // advance() takes the running total, not the points of one song: 100, 250 and 400 end as 400,
    // not 750. It returns true while another song follows.
    ASSERT_TRUE(run.advance(100));
    EXPECT_EQ(pool.iD_MUSIC, ID_MUSIC{2});
    EXPECT_EQ(pool.m_Score, 100.0f);
    EXPECT_EQ(run.carriedScore(), 100.0f);
    ASSERT_TRUE(run.advance(250));
    EXPECT_EQ(pool.iD_MUSIC, ID_MUSIC{3});
    EXPECT_EQ(pool.idEnemy, ID_ENEMY{3});
    EXPECT_EQ(storyBest(WEEK_1), 300.0f) << "nothing is recorded before the last song";
    EXPECT_FALSE(prefs->hasKey(ObjectTag::DATA_STORY));

    // False means that the run is over. The total of 400 beats the 300 from SetUp and is therefore
    // recorded.
    EXPECT_FALSE(run.advance(400));
    EXPECT_EQ(pool.iD_MUSIC, ID_MUSIC::None);
    EXPECT_EQ(pool.m_Score, 400.0f);
    EXPECT_EQ(storyBest(WEEK_1), 400.0f);
    EXPECT_NE(prefs->getString(ObjectTag::DATA_STORY).find("400"), std::string::npos);
    EXPECT_FALSE(prefs->dirty()) << "story progress is flushed";
    EXPECT_EQ(pool.idStory, WEEK_2) << "the next story is up";
    EXPECT_TRUE(pool.dataStorySave.find(WEEK_2)->isUnlock) << "and open";
    EXPECT_EQ(pool.idScene, ID_Scene::PanelSelect);
    // One chart for each song and none after the last: the end of the story must not ask for a
    // chart of ID_MUSIC::None.
    EXPECT_EQ(charts, (std::vector<std::pair<ID_MUSIC, DIFFICULT>>{{ID_MUSIC{1}, DIFFICULT::normal},
                                                                   {ID_MUSIC{2}, DIFFICULT::normal},
                                                                   {ID_MUSIC{3}, DIFFICULT::normal}}));
}

TEST_F(RunTest, OnlyAWonStoryOpensTheStoryAfterIt) {
    pool.idStory = WEEK_1;
    ASSERT_TRUE(run.startFreePlay(0, DIFFICULT::easy));
    // The story id is set again after the start, so advance() sees WEEK_1 during free play. That
    // shows the unlock depends on the type of play and not on the id alone.
    pool.idStory = WEEK_1;
    EXPECT_FALSE(run.advance(100));
    EXPECT_FALSE(pool.dataStorySave.find(WEEK_2)->isUnlock) << "a free-play song";
    run.startTutorial();
    EXPECT_FALSE(run.advance(100));
    // The tutorial's end moves on to WEEK_1, the next story in the table, which was open already.
    EXPECT_EQ(pool.idStory, WEEK_1);
    EXPECT_FALSE(pool.dataStorySave.find(WEEK_2)->isUnlock) << "the tutorial";

    // WEEK_2 is still locked at this point and starts all the same, so whoever offers the stories
    // has to respect the lock.
    ASSERT_TRUE(run.startStory(WEEK_2, DIFFICULT::easy));
    EXPECT_FALSE(run.advance(100));
    EXPECT_EQ(storyBest(WEEK_2), 100.0f);
    EXPECT_FALSE(pool.dataStorySave.find(WEEK_2)->isUnlock) << "the last story hands over to nothing";
}

TEST_F(RunTest, BestScoresOnlyEverImprove) {
    // The key is built from the song's index in the list, not from its id: startFreePlay(1) plays
    // song 2 and records under index 1.
    prefs->setInt(ObjectTag::highScoreSongKey(1), 500);
    // Flushed here so that the later check for unsaved changes sees only what the run wrote.
    prefs->flush();
    ASSERT_TRUE(run.startFreePlay(1, DIFFICULT::easy));
    // Just under the record of 500, so rounding to the nearest integer instead of comparing the
    // true score or its integer part would go unnoticed here; the 600.9 below settles that the
    // fraction is dropped.
    EXPECT_FALSE(run.advance(499.9f)) << "a free-play run is one song";
    EXPECT_EQ(prefs->getInt(ObjectTag::highScoreSongKey(1)), 500);
    EXPECT_EQ(pool.idScene, ID_Scene::PanelFreePlay);

    run.playAgain();
    EXPECT_FALSE(run.advance(600.9f));
    EXPECT_EQ(prefs->getInt(ObjectTag::highScoreSongKey(1)), 600) << "stored as its integer part";
    EXPECT_FALSE(prefs->dirty());

    ASSERT_TRUE(run.startStory(WEEK_1, DIFFICULT::easy));
    run.advance(100);
    run.advance(200);
    // One point short of the 300 from SetUp, so the story's best must stay.
    run.advance(299);
    EXPECT_EQ(storyBest(WEEK_1), 300.0f);
}

TEST_F(RunTest, NextStartsTheRunAgainFromZeroAndReplayFromWhatTheSongWasGiven) {
    ASSERT_TRUE(run.startFreePlay(0, DIFFICULT::easy));
    ASSERT_FALSE(run.advance(10500));
    run.playAgain();
    EXPECT_EQ(pool.iD_MUSIC, ID_MUSIC{1}) << "free play plays its song again, not the last story's";
    EXPECT_EQ(pool.m_Score, 0.0f);
    EXPECT_EQ(pool.idScene, ID_Scene::Story);
    ASSERT_FALSE(run.advance(10500));
    // A free-play song was given a score of 0, so its replay starts from 0 and not from the 10500
    // it ended with.
    run.replay();
    EXPECT_EQ(pool.iD_MUSIC, ID_MUSIC{1});
    EXPECT_EQ(pool.m_Score, 0.0f);

    ASSERT_TRUE(run.startStory(WEEK_1, DIFFICULT::easy));
    run.advance(100);
    run.advance(250);
    ASSERT_FALSE(run.advance(400));
    // By now the end of the story has cleared the song and moved idStory on to WEEK_2, so replay()
    // has to bring back the song, the story and the 250 points from what the run remembers.
    run.replay();
    EXPECT_EQ(pool.iD_MUSIC, ID_MUSIC{3});
    EXPECT_EQ(pool.m_Score, 250.0f) << "the last song again, from the score carried into it";
    EXPECT_EQ(pool.idStory, WEEK_1);
    EXPECT_EQ(pool.idScene, ID_Scene::Story);
    ASSERT_FALSE(run.advance(400));
    // The same ending as before the replay, but playAgain() goes back to the first track and to 0
    // instead of the last track and 250.
    run.playAgain();
    EXPECT_EQ(pool.iD_MUSIC, ID_MUSIC{1});
    EXPECT_EQ(pool.m_Score, 0.0f);
    EXPECT_EQ(pool.idStory, WEEK_1) << "the story just played, not the one its end moved on to";
}

TEST_F(RunTest, LeavingReturnsToThePanelOfThePlayTypeAndCoinsAreFlushed) {
    const struct {
        TypeForPlaying type;
        ID_Scene panel;
    } cases[] = {{TypeForPlaying::Tutorial, ID_Scene::Home},
                 {TypeForPlaying::FreePlay, ID_Scene::PanelFreePlay},
                 {TypeForPlaying::StoryMode, ID_Scene::PanelSelect}};
    for (const auto& c : cases) {
        // The type is set without starting a run, since leave() chooses its panel from the type of
        // play alone.
        pool.typeForPlaying = c.type;
        run.leave();
        EXPECT_EQ(pool.idScene, c.panel) << static_cast<int>(c.type);
    }
    prefs->setInt(ObjectTag::COIN, 75);
    // Coins are added to the balance, 75 + 60 = 135, and written out at once, so closing the game
    // right after a reward does not lose them.
    run.creditCoins(60);
    EXPECT_EQ(prefs->getInt(ObjectTag::COIN), 135);
    EXPECT_FALSE(prefs->dirty());
}

} // namespace

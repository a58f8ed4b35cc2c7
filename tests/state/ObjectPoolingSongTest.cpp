/*
 * Checks how the game state turns a song and a difficulty into a loaded chart, and how it looks up
 * the background, the opponent and the last track of a story. LoadDataSong fills one of two chart
 * slots, depending on the song's form, and tells its outcome through isReady and lastChartError.
 * The cases of a table share one game state, so what an earlier case loaded can still be there in
 * a later one.
 */
#include "GameStateFixture.h"

#include <gtest/gtest.h>

using SongSelection = GameStateFixture;

TEST_F(SongSelection, LoadDataSongReadsTheChartOfTheSongsForm) {
    struct Case {
        int song;
        DIFFICULT difficulty;
        const char* battleSong;   // dataRootBattleSelect.song.song afterwards
        const char* version4Song; // dataRootBattleSelectVer4.song.song afterwards
    };
    ObjectPooling& state = startGame();
    // The order of the rows matters, because both slots are checked after each load: the row for
    // song 25 expects the "battle easy" left by the row before it. DIFFICULT::None and the
    // undefined value 7 both load the easy chart.
    const Case cases[] = {
        {1, DIFFICULT::easy, "battle easy", ""},
        {1, DIFFICULT::hard, "battle hard", ""},
        {1, DIFFICULT::None, "battle easy", ""},
        {1, DIFFICULT{7}, "battle easy", ""},
        // The version-4 slot is filled; the battle slot keeps the last battle chart.
        {25, DIFFICULT::normal, "battle easy", "fourth normal"},
        {1, DIFFICULT::normal, "battle normal", "fourth normal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("song " + std::to_string(c.song) + " difficulty " +
                     std::to_string(static_cast<int>(c.difficulty)));
        state.LoadDataSong(ID_MUSIC{c.song}, c.difficulty);
        EXPECT_TRUE(state.isReady);
        EXPECT_EQ(state.lastChartError, "");
        EXPECT_EQ(state.dataRootBattleSelect.song.song, c.battleSong);
        EXPECT_EQ(state.dataRootBattleSelectVer4.song.song, c.version4Song);
    }
}

TEST_F(SongSelection, GetDifficultNamesTheChartSuffix) {
    EXPECT_EQ(ObjectPooling::GetDifficult(DIFFICULT::easy), "-easy");
    EXPECT_EQ(ObjectPooling::GetDifficult(DIFFICULT::normal), "-normal");
    EXPECT_EQ(ObjectPooling::GetDifficult(DIFFICULT::hard), "-hard");
    EXPECT_EQ(ObjectPooling::GetDifficult(DIFFICULT::None), "-easy");
}

TEST_F(SongSelection, AChartThatCannotBeReadIsReportedAndLoadingEnds) {
    ObjectPooling& state = startGame();
    // A good chart is loaded first, so that a failed load has something to clear from the slot.
    state.LoadDataSong(ID_MUSIC{1}, DIFFICULT::easy);
    ASSERT_EQ(state.dataRootBattleSelect.song.song, "battle easy");

    // Song 3 leads to a named file, broken-song-easy.json, while 77 leads to a file named after
    // its number.
    for (int song : {3, 77}) {
        SCOPED_TRACE("song " + std::to_string(song));
        std::vector<std::string> problems =
            captureProblems([&] { state.LoadDataSong(ID_MUSIC{song}, DIFFICULT::easy); });
        EXPECT_TRUE(state.isReady) << "the loader must not wait for ever";
        EXPECT_NE(state.lastChartError.find(song == 3 ? "broken-song-easy.json" : "77-easy.json"),
                  std::string::npos)
            << state.lastChartError;
        // The failure is reported exactly once, in the same words that lastChartError keeps.
        EXPECT_EQ(problems, std::vector<std::string>{state.lastChartError});
        EXPECT_EQ(state.dataRootBattleSelect.song.song, "") << "never the previous song's notes";
    }

    state.LoadDataSong(ID_MUSIC{1}, DIFFICULT::easy);
    EXPECT_EQ(state.lastChartError, "") << "a good chart clears the error";
}

TEST_F(SongSelection, TheTestSwitchForcesSongBackgroundAndOpponent) {
    ObjectPooling& state = startGame();
    state.iD_MUSIC = ID_MUSIC{1};
    EXPECT_EQ(state.GetIDBg(), ID_BG{2});
    EXPECT_EQ(state.GetIDEnemy(), ID_ENEMY{2});

    state.isTest = true;
    // Song 1 is asked for, but the switch puts 25 in its place. The difficulty is still honoured,
    // hence "fourth hard" in the version-4 slot.
    state.LoadDataSong(ID_MUSIC{1}, DIFFICULT::hard);

    EXPECT_EQ(state.iD_MUSIC, ID_MUSIC{25});
    EXPECT_EQ(state.dataRootBattleSelectVer4.song.song, "fourth hard");
    // Without an argument the look-ups obey the switch: 7 and 8 now, where song 1 gave 2 and 2
    // above.
    EXPECT_EQ(state.GetIDBg(), ID_BG{7});
    EXPECT_EQ(state.GetIDEnemy(), ID_ENEMY{8});
    EXPECT_EQ(state.GetIDEnemy(ID_MUSIC{1}), ID_ENEMY{2}) << "the song look-up ignores the switch";
}

TEST_F(SongSelection, BackgroundLookUpsTakeTheFirstEntry) {
    ObjectPooling& state = startGame();
    // The fixture lists song 1 twice: background 2 with opponent 2, then 9 with 9.
    state.iD_MUSIC = ID_MUSIC{1};
    EXPECT_EQ(state.GetIDBg(), ID_BG{2});
    EXPECT_EQ(state.GetIDEnemy(ID_MUSIC{1}), ID_ENEMY{2});
    EXPECT_EQ(state.dataBackground.GetID_BG(ID_MUSIC{1}), ID_BG{2});
}

TEST_F(SongSelection, IsLastSongComparesWithTheLastTrackById) {
    ObjectPooling& state = startGame();
    struct Case {
        ID_STORY story;
        int song;
        bool last;
    };
    // Story 5 plays 1, 2, 1; story 6 plays 2, 1, 3.
    const Case cases[] = {
        {ID_STORY::Week_1, 1, true},  {ID_STORY::Week_1, 2, false}, {ID_STORY::Week_2, 3, true},
        {ID_STORY::Week_2, 1, false}, {ID_STORY::Week_3, 1, false},
    };
    // Only ids are compared, not positions: song 1 both opens and closes story 5 and counts as
    // last in either place. Week_3 is neither of the two stories above and gives false.
    for (const Case& c : cases) {
        state.idStory = c.story;
        state.iD_MUSIC = ID_MUSIC{c.song};
        EXPECT_EQ(state.IsLastSong(), c.last) << "story " << static_cast<int>(c.story) << " song " << c.song;
    }
}

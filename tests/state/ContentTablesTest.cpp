/*
 * Checks how content tables are loaded, searched and range-checked, mostly on small fixtures. The
 * load tests read a folder with ContentTables::load and then question the tables in memory; faults
 * do not stop a load but collect as texts in problems, which is why a test may check that list
 * first. The "duplicates" folder serves the look-ups and default values, "broken" the reports. The
 * range test takes another route: readContentTable fills tables from JSON text, and
 * contentRangeProblems then names the values that cannot be used.
 */
#include "state/ContentTables.h"
#include "state/DataStorySave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(SINGOFF_SOURCE_DIR) / "tests/state/fixtures";

} // namespace

TEST(DataBackground, GetID_BGFallsBackToBackground1) {
    // One row puts song 4 on background 3. Song 4 therefore gives 3, while song 9 has no row and
    // gives 1.
    DataBackground table{{{ID_MUSIC{4}, ID_MODE::Mode_1, ID_ENEMY{3}, ID_BG{3}}}};
    EXPECT_EQ(table.GetID_BG(ID_MUSIC{4}), ID_BG{3});
    EXPECT_EQ(table.GetID_BG(ID_MUSIC{9}), ID_BG{1});
    // An empty table falls back in the same way instead of failing.
    EXPECT_EQ(DataBackground{}.GetID_BG(ID_MUSIC::None), ID_BG{1});
}

// Where an id occurs more than once, the earlier row wins. Each table is asked separately, so a
// change to one look-up that lets a later row replace the first shows up here.
TEST(ContentTables, LookUpsTakeTheFirstMatchingEntry) {
    const ContentTables tables = ContentTables::load(kFixtures / "duplicates");
    // gtest evaluates the message only when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(tables.problems.empty()) << tables.problems.front();

    EXPECT_EQ(tables.dataBackground.GetID_BG(ID_MUSIC{1}), ID_BG{2});
    EXPECT_EQ(tables.dataBackground.find(ID_MUSIC{1})->idEnemy, ID_ENEMY{2});
    EXPECT_EQ(tables.dataSong.find(ID_MUSIC{1})->nameSong, "First");
    EXPECT_EQ(tables.dataStory.find(ID_STORY::Week_1)->nameID, "First");
    EXPECT_EQ(tables.dataIcon.find(ID_ENEMY{2})->sprIcon, "art/icons/first");
    EXPECT_EQ(tables.dataEnemyInfor.find(ID_ENEMY{2})->strName, "First");
    EXPECT_EQ(tables.dataEnemyInfor.find(ID_ENEMY{2})->find(StatusChar::happy)->sprStatus,
              "art/portraits/first");
    EXPECT_FLOAT_EQ(tables.m_DataConfig.find(DIFFICULT::easy)->speedArrow, 1.0f);
    EXPECT_EQ(tables.names.textName(ID_MUSIC{1}), "first");
    EXPECT_EQ(tables.firstRun.dataStorySave.find(ID_STORY::Week_1)->isUnlock, true);
}

TEST(ContentTables, ASongWithoutAuthoredValueBeatDividesByOneThousand) {
    // The default sits in SongEmpty itself, so a row built in code and a loaded row without the
    // member agree on 1000, while the authored 500 of the first song is kept.
    EXPECT_FLOAT_EQ(SongEmpty{}.valueBeat, 1000);
    const ContentTables tables = ContentTables::load(kFixtures / "duplicates");
    // The second song of the fixture leaves valueBeat out.
    ASSERT_EQ(tables.dataSong.listSong.size(), 2u);
    EXPECT_FLOAT_EQ(tables.dataSong.listSong[1].valueBeat, 1000);
    EXPECT_FLOAT_EQ(tables.dataSong.listSong[0].valueBeat, 500);
}

TEST(ContentTables, ASongWithoutRowPicturesShowsItsOpponentsIcons) {
    const ContentTables tables = ContentTables::load(kFixtures / "duplicates");
    // Song 1's opponent is character 2, whose first icon entry is "first" / "a".
    EXPECT_EQ(tables.dataSong.listSong[0].icon_UnLock, "art/icons/first");
    EXPECT_EQ(tables.dataSong.listSong[0].icon_Lock, "a");
}

TEST(ContentTables, TextNamesComeFromTheContentOrAreTheNumber) {
    const ContentTables tables = ContentTables::load(kFixtures / "duplicates");
    EXPECT_EQ(tables.names.textName(ID_MUSIC{1}), "first");
    // No name is listed for 77, so the decimal number is the answer; 38 and 3 below work the same
    // way.
    EXPECT_EQ(tables.names.textName(ID_MUSIC{77}), "77");
    EXPECT_EQ(tables.names.textName(ID_ENEMY{2}), "Rocco");
    EXPECT_EQ(tables.names.textName(ID_ENEMY{38}), "38");
    EXPECT_EQ(tables.names.textName(ID_STORY::ForAll), "ForAll");
    EXPECT_EQ(tables.names.textName(ID_STORY{3}), "3");
    // Background names need no loaded table: the call is static and joins "BG_" to the number.
    EXPECT_EQ(ContentNames::textName(ID_BG{6}), "BG_6");
}

TEST(ContentTables, ABrokenTableIsReportedAndTheOthersStillLoad) {
    const ContentTables tables = ContentTables::load(kFixtures / "broken");
    // Looks for a part of the message, as a report also carries the path of the table in front of
    // the file name.
    auto reported = [&](const std::string& text) {
        for (const std::string& problem : tables.problems)
            if (problem.find(text) != std::string::npos)
                return true;
        return false;
    };
    // The report leads to the exact member: file, list, position counted from 0, then the member
    // name.
    EXPECT_TRUE(reported("backgrounds.json: listBg[0].idMusic: expected an integer"));
    EXPECT_TRUE(reported("songs.json: not JSON"));
    EXPECT_TRUE(reported("stories.json: file missing"));
    // The speakers and the character traits both come from characters.json: one missing file, one report.
    EXPECT_EQ(
        std::count_if(tables.problems.begin(), tables.problems.end(),
                      [](const std::string& p) { return p.find("characters.json") != std::string::npos; }),
        1);
    // One bad member rejects the whole table, which stays empty rather than half filled. The names
    // file in the same folder is unaffected.
    EXPECT_TRUE(tables.dataBackground.listBg.empty());
    EXPECT_EQ(tables.names.textName(ID_MUSIC{1}), "first");
}

// Values a table can hold but the game cannot play with are named by file
// and member; the shipped values pass.
TEST(ContentTables, ValuesOutsideTheirMeaningfulRangeAreNamed) {
    // Starts from empty tables and fills two of them, so the expected list shows that the tables
    // left empty cause no report here.
    ContentTables tables;
    // The first row is valid and the second has 0, so the report must name position 1 and not the
    // song id.
    ASSERT_TRUE(readContentTable(tables, "songs.json",
                                 R"([{"idSong":22,"valueBeat":1000},{"idSong":1,"valueBeat":0}])"));
    // Difficulty 1 has speed 1, the upper limit, and passes; 2 has 0, below 0.1, and is reported;
    // 3 has no row and is reported as missing. numFailContinue at 101 is just over its limit of
    // 100.
    ASSERT_TRUE(readContentTable(tables, "config.json",
                                 R"({"numFail":0,"valueSlider_WhenTrue":2,"numScoreIncrease":-1,
        "numFailContinue":101,"maxFailContinue":5,
        "listSpeedDifficult":[{"typeDifficult":1,"speedArrow":1},{"typeDifficult":2,"speedArrow":0}]})"));
    // Nothing is read from "/data"; it only becomes the start of the path in each message.
    const std::vector<std::string> problems = contentRangeProblems(tables, "/data", true);
    const std::vector<std::string> expected = {
        "content table /data/tables/songs.json: listSong[1].valueBeat: must be above 0, found 0",
        "content table /data/tables/config.json: numFail: must be from 1 to 100, found 0",
        "content table /data/tables/config.json: numFailContinue: must be from 1 to 100, found 101",
        "content table /data/tables/config.json: numScoreIncrease: must be above 0, found -1",
        "content table /data/tables/config.json: listSpeedDifficult (typeDifficult 2).speedArrow: must be "
        "from 0.1 to 1, "
        "found 0",
        "content table /data/tables/config.json: listSpeedDifficult (typeDifficult 3): missing",
    };
    // Compares whole vectors, so the order of the reports counts as well as their wording.
    // numFailContinue comes before numScoreIncrease although the text above has them the other way
    // round.
    EXPECT_EQ(problems, expected);
    EXPECT_TRUE(ContentTables::load(SINGOFF_DATA_DIR).problems.empty());
}

// The look-ups of the game have no fallback, so the shipped tables must keep
// their invariants; this checks the real content/tables, not a fixture.
#include "platform/files/TextFile.h"
#include "platform/json/JsonText.h"
#include "state/ContentTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

const std::filesystem::path kContent = std::filesystem::path(SINGOFF_SOURCE_DIR) / "content";

class ShippedContent : public ::testing::Test {
  protected:
    // A load problem fails each test of this class. The one exception is a report naming
    // songs.json while that file does not exist; once the file is there, its problems count like
    // the others.
    void SetUp() override {
        // Must be set before the loop, which uses it to decide whether a songs.json report is
        // excused.
        hasSongTable = std::filesystem::exists(kContent / "tables/songs.json");
        for (const std::string& problem : tables.problems) {
            const bool songTableMissing = !hasSongTable && problem.find("songs.json") != std::string::npos;
            EXPECT_TRUE(songTableMissing) << problem;
        }
    }

    // Songs a player can reach: every story track, and the song table when it is shipped.
    std::set<ID_MUSIC> playableSongs() const {
        // A set, because a story track is normally listed in the song table too and needs checking
        // once.
        std::set<ID_MUSIC> songs;
        for (const StoryNewEmpty& story : tables.dataStory.listStory)
            songs.insert(story.listTracks.begin(), story.listTracks.end());
        for (const SongEmpty& song : tables.dataSong.listSong)
            songs.insert(song.idSong);
        return songs;
    }

    // Loaded while the fixture is constructed, so before SetUp, and afresh for each test, since
    // gtest builds a new fixture object every time. Being const, the tables keep the pointers
    // returned by find valid throughout a test.
    const ContentTables tables = ContentTables::load(kContent);
    bool hasSongTable = false;
};

} // namespace

TEST_F(ShippedContent, EveryPlayableSongHasABackgroundEntry) {
    for (ID_MUSIC song : playableSongs())
        EXPECT_NE(tables.dataBackground.find(song), nullptr) << "song " << static_cast<int>(song);
}

TEST_F(ShippedContent, EveryOpponentAndBothPlayerSidesHaveIcons) {
    // The two player sides are put in by hand, as no table of opponents has to mention them. The
    // rest are gathered from both the backgrounds and the stories.
    std::set<ID_ENEMY> characters{ID_ENEMY::Player, ID_ENEMY::GirlPixel};
    for (const BackgroundEmtpy& entry : tables.dataBackground.listBg)
        characters.insert(entry.idEnemy);
    for (const StoryNewEmpty& story : tables.dataStory.listStory)
        characters.insert(story.idEnemy.begin(), story.idEnemy.end());
    for (ID_ENEMY character : characters)
        EXPECT_NE(tables.dataIcon.find(character), nullptr) << "character " << static_cast<int>(character);
}

// listTracks and idEnemy run in parallel: the opponent at position i belongs to the track at
// position i. The background entry of that track names an opponent as well, and the two must
// agree.
TEST_F(ShippedContent, EveryStoryHasTracksMatchingOpponentsAndProgress) {
    // An empty story table would let the loop below pass without checking anything.
    ASSERT_FALSE(tables.dataStory.listStory.empty());
    for (const StoryNewEmpty& story : tables.dataStory.listStory) {
        // Adds the story number to any failure reported in this round of the loop.
        SCOPED_TRACE("story " + std::to_string(static_cast<int>(story.idStory)));
        EXPECT_FALSE(story.listTracks.empty());
        // This has to stop the test, since the loop uses one index for both lists and would read
        // past the end of a shorter idEnemy.
        ASSERT_EQ(story.idEnemy.size(), story.listTracks.size());
        for (std::size_t i = 0; i < story.listTracks.size(); ++i) {
            const BackgroundEmtpy* background = tables.dataBackground.find(story.listTracks[i]);
            ASSERT_NE(background, nullptr);
            EXPECT_EQ(background->idEnemy, story.idEnemy[i]) << "track " << i;
        }
        // The first-run save needs a row for each story too, not just the story table.
        EXPECT_NE(tables.firstRun.dataStorySave.find(story.idStory), nullptr);
        if (hasSongTable) {
            for (ID_MUSIC track : story.listTracks)
                EXPECT_NE(tables.dataSong.find(track), nullptr);
        }
    }
}

TEST_F(ShippedContent, EveryDifficultyHasASpeed) {
    for (DIFFICULT difficulty : {DIFFICULT::easy, DIFFICULT::normal, DIFFICULT::hard}) {
        // find returns null for a difficulty without a row, so the assertion must come before the
        // speed is read.
        const SpeedDifficult* speed = tables.m_DataConfig.find(difficulty);
        ASSERT_NE(speed, nullptr) << static_cast<int>(difficulty);
        EXPECT_GE(speed->speedArrow, 0.1f);
        EXPECT_LE(speed->speedArrow, 1.0f);
    }
    EXPECT_GT(tables.m_DataConfig.numScoreIncrease, 0);
}

TEST_F(ShippedContent, EveryDialogueSpeakerHasPortraits) {
    // Goes from story to song to the lines at the start, at the end and for the boss. The three
    // lists are visited through pointers, so one loop body serves them without copying.
    for (const ConversationEmpty& story : tables.conversationData.listData)
        for (const ConversationMuiscEmpty& song : story.listData)
            for (const auto* lines :
                 {&song.listConversationStart, &song.listConversationEnd, &song.listConversationBoss})
                for (const Conversation& line : *lines) {
                    // Two look-ups have to succeed: the speaker by character id, then that
                    // speaker's portrait for the mood of the line. A known speaker lacking just
                    // one mood still fails.
                    const EnemyEmtpyInfor* speaker = tables.dataEnemyInfor.find(line.idCharacter);
                    ASSERT_NE(speaker, nullptr) << "speaker " << static_cast<int>(line.idCharacter);
                    EXPECT_NE(speaker->find(line.statusChar), nullptr) << speaker->strName;
                }
}

TEST_F(ShippedContent, EveryDialogueBelongsToATrackOfItsStory) {
    // The popup looks dialogues up by the current story and song, so one filed under the
    // wrong story or a song outside it would never be shown.
    for (const ConversationEmpty& story : tables.conversationData.listData) {
        const StoryNewEmpty* tracks = tables.dataStory.find(story.idZone);
        // A story that is not in the table ends the test here, because its track list is needed
        // below.
        ASSERT_NE(tracks, nullptr) << "dialogues for story " << static_cast<int>(story.idZone);
        for (const ConversationMuiscEmpty& song : story.listData) {
            const auto& list = tracks->listTracks;
            // The search covers this story's own tracks, so a song that exists but belongs to
            // another story fails.
            EXPECT_NE(std::find(list.begin(), list.end(), song.idMusic), list.end())
                << "song " << static_cast<int>(song.idMusic) << " is not in story "
                << static_cast<int>(story.idZone);
        }
    }
}

TEST_F(ShippedContent, TheShopSellsEverySongOnce) {
    if (!hasSongTable)
        GTEST_SKIP() << "songs.json is not in this tree yet";
    // A multiset keeps repeats, so count tells a song that is not sold (0) from one sold twice
    // (2); a plain set would show 1 for both single and double rows.
    std::multiset<ID_MUSIC> sold;
    for (const Data_Song& entry : tables.firstRun.listDataSong)
        sold.insert(entry.iD_MUSIC);
    for (const SongEmpty& song : tables.dataSong.listSong)
        EXPECT_EQ(sold.count(song.idSong), 1u) << song.nameSong;
    // A new player owns the tutorial and the first week; every other song has a price.
    std::set<ID_MUSIC> owned{ID_MUSIC::Tutorial};
    // If the first week were missing, just the tutorial would count as owned, and that week's
    // songs would then be expected to have a price.
    if (const StoryNewEmpty* week = tables.dataStory.find(ID_STORY::Week_1))
        owned.insert(week->listTracks.begin(), week->listTracks.end());
    for (const Data_Song& entry : tables.firstRun.listDataSong) {
        // The rule is checked in both directions: an owned song must be UNLOCK, and any other must
        // have a different unlock type and a price above 0.
        if (owned.count(entry.iD_MUSIC) != 0) {
            EXPECT_EQ(entry.type_Unlock, Type_Unlock::UNLOCK) << entry.nameSong;
        } else {
            EXPECT_NE(entry.type_Unlock, Type_Unlock::UNLOCK) << entry.nameSong;
            EXPECT_GT(entry.priceUnlock, 0.0f) << entry.nameSong;
        }
    }
}

TEST_F(ShippedContent, TheSongTableAgreesWithTheNamesTable) {
    if (!hasSongTable)
        GTEST_SKIP() << "songs.json is not in this tree yet";
    // The file is read again as raw JSON, so textName is compared as it was written and not as the
    // loader left it.
    auto text = platform::readTextFile((kContent / "tables/songs.json").string());
    ASSERT_TRUE(text.ok()) << text.error();
    auto songs = platform::parseJson(*text);
    ASSERT_TRUE(songs.ok()) << songs.error();
    // The table may be a bare array or an object holding the array under listSong.
    const auto& list = songs->is_array() ? *songs : (*songs)["listSong"];
    for (const auto& song : list) {
        // A row lacking idSong is read as id 0, and one lacking textName as an empty text.
        const ID_MUSIC id{song.value("idSong", 0)};
        EXPECT_EQ(song.value("textName", std::string()), tables.names.textName(id))
            << "song " << static_cast<int>(id);
    }
}

TEST_F(ShippedContent, EveryStoryAndOpponentIsNamedAndEveryOpponentHasItsTemplate) {
    // An id the names table leaves out is its decimal number, which names no card, no dialogue
    // frame and no "Enemy/" template: the story or opponent would silently never load.
    const auto named = [](const std::vector<TextNameEntry>& list, int id) {
        // Searches the list itself, because textName would answer an unnamed id 38 with "38" and
        // so hide the gap.
        return std::any_of(list.begin(), list.end(), [id](const TextNameEntry& e) { return e.id == id; });
    };
    for (const StoryNewEmpty& story : tables.dataStory.listStory)
        EXPECT_TRUE(named(tables.names.stories, static_cast<int>(story.idStory)))
            << "story " << static_cast<int>(story.idStory);
    // Songs can share an opponent, and the set brings each one up once.
    std::set<ID_ENEMY> opponents;
    for (const BackgroundEmtpy& entry : tables.dataBackground.listBg)
        opponents.insert(entry.idEnemy);
    for (ID_ENEMY opponent : opponents) {
        const int id = static_cast<int>(opponent);
        // The partner plays these herself; the loader fetches no template for them.
        if (id == 0 || id == 1 || id == 28)
            continue;
        // The name forms the file name below, so an unnamed opponent ends the test before a path
        // is built from its bare number.
        ASSERT_TRUE(named(tables.names.characters, id)) << "character " << id;
        EXPECT_TRUE(std::filesystem::exists(kContent / "Enemy" / (tables.names.textName(opponent) + ".json")))
            << tables.names.textName(opponent);
    }
}

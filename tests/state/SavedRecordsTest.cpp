/*
 * Pins down the saved-record JSON of the song, story and user types, and how a song reports its
 * selection. Records go through platform::recordText to text and come back through
 * platform::parseRecord, whose result holds either a value or an error message. The expected
 * strings are compared whole, so renaming or reordering a saved field, or renumbering an enum,
 * fails here.
 */
#include "state/DataStorySave.h"
#include "state/Data_User.h"
#include "state/EnumJsonField.h"
#include "state/List_Data_Song.h"

#include <gtest/gtest.h>

namespace {

// The music and voices ids differ (5 and 6), so a mix-up between the two fields shows in both the
// written text and the values read back.
Data_Song shopEntry() {
    Data_Song song;
    song.nameSong = "Night Market";
    song.iD_MUSIC = ID_MUSIC{5};
    song.iD_VOICES = ID_MUSIC{6};
    song.iD_DATA_NOTE = ID_DATA_NOTE{5};
    song.type_Unlock = Type_Unlock::COIN;
    song.priceUnlock = 450;
    return song;
}

} // namespace

TEST(SavedRecords, AreWrittenWithFieldNamesInFieldOrderAndEnumsAsIntegers) {
    // 12.5 has an exact binary form, so the float prints without rounding digits.
    Data_User user{.sumCoin = 12.5f, .iD_MUSIC = ID_MUSIC{3}, .iD_DATA_NOTE = ID_DATA_NOTE{2}};
    EXPECT_EQ(platform::recordText(user), R"({"sumCoin":12.5,"iD_MUSIC":3,"iD_DATA_NOTE":2})");

    List_Data_Song shop;
    shop.listDataSong.push_back(shopEntry());
    // Selected first, so a highlight that leaked into the record would change the text compared
    // below.
    shop.listDataSong.back().Selected(true);
    // The highlight and its listeners are screen state, never saved.
    EXPECT_EQ(platform::recordText(shop),
              R"({"listDataSong":[{"nameSong":"Night Market","iD_MUSIC":5,"iD_VOICES":6,"iD_DATA_NOTE":5,)"
              R"("type_Unlock":4,"priceUnlock":450.0}]})");

    DataStorySave progress{{{ID_STORY::Week_1, true, 900}, {ID_STORY::Week_2, false, 0}}};
    EXPECT_EQ(platform::recordText(progress),
              R"({"listStorySave":[{"idStory":5,"isUnlock":true,"highScore":900.0},)"
              R"({"idStory":6,"isUnlock":false,"highScore":0.0}]})");
}

TEST(SavedRecords, ReadBackWhatWasWritten) {
    List_Data_Song shop;
    shop.listDataSong = {shopEntry(), shopEntry()};
    // Makes the two entries differ, so checking index 1 shows that each element keeps its own
    // values and place.
    shop.listDataSong[1].type_Unlock = Type_Unlock::UNLOCK;

    auto read = platform::parseRecord<List_Data_Song>(platform::recordText(shop));
    ASSERT_TRUE(read.ok()) << read.error();
    ASSERT_EQ(read->listDataSong.size(), 2u);
    const Data_Song& second = read->listDataSong[1];
    EXPECT_EQ(second.nameSong, "Night Market");
    EXPECT_EQ(second.iD_MUSIC, ID_MUSIC{5});
    EXPECT_EQ(second.iD_VOICES, ID_MUSIC{6});
    EXPECT_EQ(second.iD_DATA_NOTE, ID_DATA_NOTE{5});
    EXPECT_EQ(second.type_Unlock, Type_Unlock::UNLOCK);
    EXPECT_FLOAT_EQ(second.priceUnlock, 450);
}

TEST(SavedRecords, AMissingMemberKeepsItsDefault) {
    // Only idStory is given; 6 reads back as Week_2.
    auto read = platform::parseRecord<StoryEmptySave>(R"({"idStory":6})");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->idStory, ID_STORY::Week_2);
    EXPECT_FALSE(read->isUnlock);
    EXPECT_FLOAT_EQ(read->highScore, 0);
}

TEST(SavedRecords, UnreadableTextIsRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // One case each for broken syntax, a wrong root, a wrong member type and a fraction where an
    // integer is needed.
    const Case cases[] = {
        {R"({"sumCoin":)", "parse error"},
        {R"([1,2])", "expected an object"},
        {R"({"sumCoin":"lots"})", "sumCoin: expected a number"},
        {R"({"iD_MUSIC":2.5})", "iD_MUSIC: expected an integer"},
    };
    for (const Case& c : cases) {
        auto read = platform::parseRecord<Data_User>(c.text);
        EXPECT_FALSE(read.ok()) << c.text;
        EXPECT_NE(read.error().find(c.reason), std::string::npos) << c.text << " gave " << read.error();
    }
    // Element 0 is valid although it lacks members; element 1 gives a number for a bool, and the
    // error carries the full path with its zero-based index.
    auto nested = platform::parseRecord<DataStorySave>(R"({"listStorySave":[{"idStory":1},{"isUnlock":1}]})");
    EXPECT_NE(nested.error().find("listStorySave[1].isUnlock: expected"), std::string::npos)
        << nested.error();
}

TEST(Data_Song, SelectedTellsListenersOnlyOfChanges) {
    Data_Song song;
    std::vector<bool> told;
    song.selectedChanged = [&](bool selected) { told.push_back(selected); };

    // A new song is already unselected, so this call tells nothing; of the four calls only the
    // second and the last change the state.
    song.Selected(false);
    song.Selected(true);
    song.Selected(true);
    song.Selected(false);

    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_FALSE(song.Selected());
}

TEST(Data_Song, SelectedWorksWithoutListeners) {
    Data_Song song;
    // A real change, so the notifying step is reached with no listener set.
    song.Selected(true);
    EXPECT_TRUE(song.Selected());
}

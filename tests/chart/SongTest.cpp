/*
 * Checks the defaults of the Song and Section classes and the loading of songs in the older form
 * from text and from files. Objects built in code get class defaults, while records parsed from
 * JSON get plain empty values for missing members. LoadFromJson adds the file lookup and puts the
 * path into its errors.
 */
#include "chart/Song.h"
#include "chart/Section.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

TEST(Song, ClassFormDefaults) {
    const Song song("s", {SwagSection{}}, 140);
    EXPECT_EQ(song.song, "s");
    EXPECT_EQ(song.notes.size(), 1u);
    EXPECT_EQ(song.bpm, 140);
    EXPECT_TRUE(song.needsVoices);
    EXPECT_EQ(song.speed, 1.0f);
    EXPECT_EQ(song.player1, "bf");
    EXPECT_EQ(song.player2, "dad");

    // A Section built in code starts with 16 steps and the player's side, unlike a parsed chart
    // section, which starts with 0 and false.
    const Section plain;
    EXPECT_EQ(plain.lengthInSteps, 16);
    EXPECT_TRUE(plain.mustHitSection);
    EXPECT_EQ(plain.typeOfSection, 0);
    EXPECT_EQ(Section(8).lengthInSteps, 8);
    EXPECT_EQ(Section::COPYCAT, 0);
}

TEST(Song, ParseJSONshitSetsValidScore) {
    // The text says validScore is false, yet the result must be true: the parser sets it after
    // reading.
    const auto song = Song::ParseJSONshit(R"({"song": "x", "validScore": false, "player1": "p",
        "notes": [{"sectionNotes": [[1, 2, 3]], "altAnim": true, "mustHitSection": true}]})");
    ASSERT_TRUE(song.ok()) << song.error();
    EXPECT_TRUE(song->validScore);
    EXPECT_EQ(song->player1, "p");
    EXPECT_EQ(song->player2, ""); // the value record has no class defaults
    ASSERT_EQ(song->notes.size(), 1u);
    EXPECT_TRUE(song->notes[0].altAnim);
    EXPECT_FALSE(Song::ParseJSONshit("not json").ok());
}

TEST(Song, LoadFromJsonLowersFolderAndName) {
    TempFolder dir;
    const std::string folder = dir.path().string();
    // The file name is lower case and has no extension. On a case-sensitive file system "Bopeebo"
    // in "Week1" is found only if both parts are lowered.
    dir.write("week1/bopeebo", R"({"song": "Bopeebo", "bpm": 100})");
    const auto song = Song::LoadFromJson(folder, "Bopeebo", "Week1");
    ASSERT_TRUE(song.ok()) << song.error();
    EXPECT_EQ(song->bpm, 100);
    EXPECT_TRUE(song->validScore);

    const auto missing = Song::LoadFromJson(folder, "Nope", "Week1");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("week1/nope: file missing"), std::string::npos) << missing.error();
    dir.write("week1/bad", "[");
    const auto bad = Song::LoadFromJson(folder, "bad", "week1");
    ASSERT_FALSE(bad.ok());
    EXPECT_NE(bad.error().find("week1/bad: not JSON"), std::string::npos) << bad.error();
}

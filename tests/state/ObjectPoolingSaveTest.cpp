/*
 * Checks how the game state saves and restores its user, song and story records, mostly by
 * changing them in one start, restarting, and reading them in the next. prefs() is the live store,
 * while durableStore() shows what has reached the disk, so tests that plant a bad record flush it
 * before restartGame(). A record that cannot be used is copied to its key plus ".corrupt" and
 * reported, and the game goes on with defaults.
 */
#include "GameStateFixture.h"
#include "platform/TempFolder.h"
#include "state/ObjectTag.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>

using SaveData = GameStateFixture;

TEST_F(SaveData, FirstStartSavesTheAuthoredRecordsWithFirstPlayLast) {
    ObjectPooling& state = startGame();

    // Each record is flushed as it is written and the two flags after them are
    // not: a start killed at any point never leaves "FIRST_PLAY" without records.
    auto durable = durableStore();
    for (const char* key : {"DATA_USER", "DATA_MUSIC", "DATA_STORY"})
        EXPECT_TRUE(durable->hasKey(key)) << key;
    for (const char* key : {"SOUND", "FIRST_PLAY"})
        EXPECT_FALSE(durable->hasKey(key)) << key;

    // The live store already holds both flags, although the disk does not have them yet.
    EXPECT_EQ(prefs().getInt("SOUND"), 1);
    EXPECT_EQ(prefs().getInt("FIRST_PLAY"), 1);
    EXPECT_EQ(state.iD_MUSIC, ID_MUSIC::None) << "the first start keeps the initial song";

    auto user = nlohmann::json::parse(prefs().getString("DATA_USER"));
    // Parsed values are compared, so key order and spacing in the saved text do not matter.
    EXPECT_EQ(user, nlohmann::json::parse(R"({"sumCoin":300.0,"iD_MUSIC":25,"iD_DATA_NOTE":0})"));
    auto shop = nlohmann::json::parse(prefs().getString("DATA_MUSIC"));
    ASSERT_EQ(shop["listDataSong"].size(), 2u);
    EXPECT_EQ(shop["listDataSong"][1]["type_Unlock"], 4);
    auto story = nlohmann::json::parse(prefs().getString("DATA_STORY"));
    EXPECT_EQ(story["listStorySave"][0]["isUnlock"], true);
    EXPECT_EQ(story["listStorySave"][1]["idStory"], 6);
}

TEST_F(SaveData, ALaterStartRestoresTheSavedRecords) {
    {
        // The inner block ends the life of this reference before the restart; the state must be
        // fetched again from the next start.
        ObjectPooling& first = startGame();
        first.m_dataUser.sumCoin = 42;
        first.m_dataUser.iD_MUSIC = ID_MUSIC{1};
        first.SaveDataUser();
        first.dataStorySave.find(ID_STORY::Week_2)->isUnlock = true;
        first.dataStorySave.find(ID_STORY::Week_2)->highScore = 1234;
        first.SaveDataStory();
    }
    restartGame();
    ObjectPooling& second = startGame();

    EXPECT_FLOAT_EQ(second.m_dataUser.sumCoin, 42);
    EXPECT_EQ(second.iD_MUSIC, ID_MUSIC{1});
    const StoryEmptySave* week2 = second.dataStorySave.find(ID_STORY::Week_2);
    ASSERT_NE(week2, nullptr);
    EXPECT_TRUE(week2->isUnlock);
    EXPECT_FLOAT_EQ(week2->highScore, 1234);
}

TEST_F(SaveData, AShopPurchaseSurvivesARestart) {
    {
        ObjectPooling& first = startGame();
        first.listDataSong[1].type_Unlock = Type_Unlock::UNLOCK;
        // The price in the fixture is 600, which leaves the 400 coins expected after the restart.
        first.m_dataUser.sumCoin = 1000 - first.listDataSong[1].priceUnlock;
        // The unlock and the coins live in separate records, so a purchase needs both saves; with
        // only one, the song or the payment would be lost.
        first.SaveDataSong();
        first.SaveDataUser();
    }
    restartGame();
    ObjectPooling& second = startGame();

    ASSERT_EQ(second.listDataSong.size(), 2u);
    EXPECT_EQ(second.listDataSong[1].type_Unlock, Type_Unlock::UNLOCK);
    EXPECT_EQ(second.listDataSong[0].type_Unlock, Type_Unlock::UNLOCK);
    // The restored record and the working list are separate members and have to agree.
    EXPECT_EQ(second.m_dataSong.listDataSong[1].type_Unlock, Type_Unlock::UNLOCK);
    EXPECT_FLOAT_EQ(second.m_dataUser.sumCoin, 400);
}

TEST_F(SaveData, AnUnreadableSaveIsKeptAsideAndTheGameStartsFromTheAuthoredRecord) {
    startGame();
    // This text lacks its closing brace and is no JSON at all; the story record below is valid
    // JSON with a number where a list belongs. Both kinds of damage must end the same way.
    prefs().setString("DATA_USER", R"({"sumCoin": "a lot")");
    prefs().setString("DATA_STORY", R"({"listStorySave": 5})");
    ASSERT_TRUE(prefs().flush().ok());
    restartGame();
    const std::vector<std::string> problems = captureProblems([&] { startGame(); });
    // The reference returned by startGame() is dropped inside the lambda, so the state is reached
    // through THIS.
    ObjectPooling& state = *ObjectPooling::THIS;

    EXPECT_FLOAT_EQ(state.m_dataUser.sumCoin, 300) << "the authored user record";
    EXPECT_EQ(state.dataStorySave.listStorySave.size(), 2u) << "the authored story progress";
    EXPECT_EQ(prefs().getString("DATA_USER.corrupt"), R"({"sumCoin": "a lot")");
    EXPECT_EQ(prefs().getString("DATA_STORY.corrupt"), R"({"listStorySave": 5})");
    ASSERT_EQ(problems.size(), 2u);
    // The order of the reports follows the order of loading: the user record comes before the
    // story record.
    EXPECT_NE(problems[0].find("DATA_USER.corrupt"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("DATA_STORY.corrupt"), std::string::npos) << problems[1];
}

TEST_F(SaveData, ASecondGameStateRemovesItselfAndChangesNothing) {
    ObjectPooling& first = startGame();
    first.m_Score = 77;
    // This value is only in memory while the saved record still says 300, so a second state that
    // loaded the save into the live one would show up as 300.
    first.m_dataUser.sumCoin = 5;

    startGame();
    // One frame lets the engine finish removing the copy before the remaining objects are counted.
    engine().frame();

    EXPECT_EQ(ObjectPooling::THIS.get(), &first);
    EXPECT_EQ(engine().findObjectsOfType<ObjectPooling>(), std::vector<ObjectPooling*>{&first});
    EXPECT_FLOAT_EQ(first.m_Score, 77);
    EXPECT_FLOAT_EQ(first.m_dataUser.sumCoin, 5) << "the copy restored nothing into the live state";
    EXPECT_TRUE(engine().isPersistent(first.object()));
}

// A lost FIRST_PLAY (a crash between the records and the flag, a cleaner
// app) must not put a new player's records over an old player's progress.
TEST_F(SaveData, DeletingFirstPlayKeepsTheProgressAndWritesOnlyWhatIsMissing) {
    {
        ObjectPooling& first = startGame();
        first.m_dataUser.sumCoin = 42;
        first.SaveDataUser();
        first.dataStorySave.find(ID_STORY::Week_2)->highScore = 1234;
        first.SaveDataStory();
        prefs().setInt(ObjectTag::COIN, 77);
        prefs().deleteKey(ObjectTag::FIRST_PLAY);
        // The song record goes too, so the next start has one record to write and two to leave
        // alone.
        prefs().deleteKey(ObjectTag::DATA_SONG);
    }
    restartGame();
    ObjectPooling& second = startGame();

    EXPECT_FLOAT_EQ(second.m_dataUser.sumCoin, 42);
    EXPECT_FLOAT_EQ(second.dataStorySave.find(ID_STORY::Week_2)->highScore, 1234);
    EXPECT_EQ(prefs().getInt(ObjectTag::COIN), 77);
    // Read from the disk, because a start that wrote authored records over the old ones could
    // still look right in memory.
    EXPECT_FLOAT_EQ(nlohmann::json::parse(durableStore()->getString("DATA_USER"))["sumCoin"], 42);
    EXPECT_TRUE(durableStore()->hasKey(ObjectTag::DATA_SONG)) << "the missing record is written";
    EXPECT_EQ(prefs().getInt(ObjectTag::FIRST_PLAY), 1);
}

TEST_F(SaveData, AStoryMissingFromTheSaveGetsItsEntry) {
    startGame();
    // Only story 5, which is Week_1, is in this save; Week_2 has to be added without disturbing
    // the 900 points of the first.
    prefs().setString("DATA_STORY", R"({"listStorySave":[{"idStory":5,"isUnlock":true,"highScore":900}]})");
    ASSERT_TRUE(prefs().flush().ok());
    restartGame();
    ObjectPooling& state = startGame();

    EXPECT_FLOAT_EQ(state.dataStorySave.find(ID_STORY::Week_1)->highScore, 900);
    StoryEmptySave* week2 = state.dataStorySave.find(ID_STORY::Week_2);
    ASSERT_NE(week2, nullptr) << "the story table has week 2, so its progress has an entry";
    week2->highScore = 5000;
    state.SaveDataStory();
    restartGame();
    EXPECT_FLOAT_EQ(startGame().dataStorySave.find(ID_STORY::Week_2)->highScore, 5000);
}

// A saved value outside its meaning starts from its default; the stored
// original, of whatever kind, is kept aside beside it.
struct BadSavedValue {
    const char* name;
    const char* key;
    // Holds any kind of value the store can keep, so a case can plant an integer where text
    // belongs.
    platform::PreferenceValue stored;
    // Gets the store as well as the game state, because the COIN counter is checked in the store.
    std::function<void(const ObjectPooling&, platform::PreferenceStore&)> check;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name; without
// it a failure would show the struct's raw bytes.
void PrintTo(const BadSavedValue& value, std::ostream* out) {
    *out << value.name;
}

class SavedValueChecks : public GameStateFixture, public testing::WithParamInterface<BadSavedValue> {};

TEST_P(SavedValueChecks, AValueOutOfRangeStartsFromItsDefaultWithTheOriginalKeptAside) {
    startGame();
    // The first start has written sound records, so exactly one value is bad when the game starts
    // again.
    prefs().setValue(GetParam().key, GetParam().stored);
    ASSERT_TRUE(prefs().flush().ok());
    restartGame();
    const std::vector<std::string> problems = captureProblems([&] { startGame(); });

    GetParam().check(*ObjectPooling::THIS, prefs());
    const std::string backup = std::string(GetParam().key) + ".corrupt";
    const auto durable = durableStore();
    // A pointer to the stored variant, null when the key is absent. Comparing variants checks the
    // kind too: the integer 7 must be kept as an integer, not as the text "7".
    const platform::PreferenceValue* kept = durable->value(backup);
    ASSERT_NE(kept, nullptr) << backup;
    EXPECT_EQ(*kept, GetParam().stored);
    // One bad value gives one report; the default put in its place must not raise another.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(backup), std::string::npos) << problems[0];
}

// Dereferences the result of find() unchecked, so it may be used only where Week_1 has an entry,
// as in the story cases below, which all save story 5.
const StoryEmptySave& week1(const ObjectPooling& state) {
    return *state.dataStorySave.find(ID_STORY::Week_1);
}

// The last argument turns each case's name into a part of the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    SaveData, SavedValueChecks,
    testing::Values(
        BadSavedValue{"NegativeCoins", "DATA_USER", std::string(R"({"sumCoin":-500,"iD_MUSIC":1})"),
                      [](const ObjectPooling& s, auto&) {
                          // Only the bad field falls back: -500 coins become the authored 300,
                          // while song 1 from the same record is kept.
                          EXPECT_FLOAT_EQ(s.m_dataUser.sumCoin, 300);
                          EXPECT_EQ(s.iD_MUSIC, ID_MUSIC{1}) << "the sound values stay";
                      }},
        BadSavedValue{"HugeCoins", "DATA_USER", std::string(R"({"sumCoin":1e38})"),
                      [](const ObjectPooling& s, auto&) { EXPECT_FLOAT_EQ(s.m_dataUser.sumCoin, 300); }},
        BadSavedValue{"UnknownSong", "DATA_USER", std::string(R"({"sumCoin":10,"iD_MUSIC":99999})"),
                      [](const ObjectPooling& s, auto&) {
                          // The reverse of the first case: the unknown song becomes the authored
                          // 25 and the 10 coins stay.
                          EXPECT_EQ(s.iD_MUSIC, ID_MUSIC{25});
                          EXPECT_FLOAT_EQ(s.m_dataUser.sumCoin, 10);
                      }},
        BadSavedValue{"UserStoredAsAnInt", "DATA_USER", 7,
                      [](const ObjectPooling& s, auto&) { EXPECT_FLOAT_EQ(s.m_dataUser.sumCoin, 300); }},
        BadSavedValue{"HugeStoryScore", "DATA_STORY",
                      std::string(R"({"listStorySave":[{"idStory":5,"isUnlock":true,"highScore":1e30}]})"),
                      [](const ObjectPooling& s, auto&) {
                          // The score alone is reset; losing the unlock with it would close a
                          // story the player had opened.
                          EXPECT_FLOAT_EQ(week1(s).highScore, 0);
                          EXPECT_TRUE(week1(s).isUnlock);
                      }},
        BadSavedValue{"NegativeStoryScore", "DATA_STORY",
                      std::string(R"({"listStorySave":[{"idStory":5,"isUnlock":true,"highScore":-1e9}]})"),
                      [](const ObjectPooling& s, auto&) { EXPECT_FLOAT_EQ(week1(s).highScore, 0); }},
        BadSavedValue{"NegativeCoinCounter", "COIN", -500,
                      [](const ObjectPooling&, platform::PreferenceStore& p) {
                          // The fallback of -1 tells a stored 0 from a missing key.
                          EXPECT_EQ(p.getInt(ObjectTag::COIN, -1), 0);
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

// Without its first-run records the game has nothing sound to save: writing
// empty lists with FIRST_PLAY after them would make the loss permanent.
TEST_F(SaveData, ABrokenFirstRunTableSavesNothingAndSaysSo) {
    // The table is broken in a temporary copy, so the fixture folder shared with other tests stays
    // as it is.
    TempFolder content;
    std::filesystem::copy(SINGOFF_SOURCE_DIR "/tests/state/fixtures/game", content.path(),
                          std::filesystem::copy_options::recursive);
    // Valid JSON with text where a number belongs, so it is the field's type that makes the
    // reading fail.
    content.write("tables/first-run.json", R"({"m_dataUser": {"sumCoin": "three hundred"}})");
    restartGame(content.path().string());
    const std::vector<std::string> problems = captureProblems([&] { startGame(); });

    auto durable = durableStore();
    // Both stores are checked: a key left only in the live one would reach the disk with the next
    // flush.
    for (const char* key : {"DATA_USER", "DATA_MUSIC", "DATA_STORY", "FIRST_PLAY"}) {
        EXPECT_FALSE(durable->hasKey(key)) << key;
        EXPECT_FALSE(prefs().hasKey(key)) << key;
    }
    // Searches all reports for a piece of text, so the test depends neither on their number nor on
    // their order.
    auto reported = [&](const std::string& text) {
        for (const std::string& problem : problems)
            if (problem.find(text) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(reported("first-run.json: m_dataUser.sumCoin")) << testing::PrintToString(problems);
    EXPECT_TRUE(reported("first-run records cannot be read")) << testing::PrintToString(problems);
}

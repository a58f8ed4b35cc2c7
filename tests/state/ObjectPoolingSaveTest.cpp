#include "GameStateFixture.h"
#include "state/ObjectTag.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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

    EXPECT_EQ(prefs().getInt("SOUND"), 1);
    EXPECT_EQ(prefs().getInt("FIRST_PLAY"), 1);
    EXPECT_EQ(state.iD_MUSIC, ID_MUSIC::None) << "the first start keeps the initial song";

    auto user = nlohmann::json::parse(prefs().getString("DATA_USER"));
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
        first.m_dataUser.sumCoin -= first.listDataSong[1].priceUnlock;
        first.SaveDataSong();
        first.SaveDataUser();
    }
    restartGame();
    ObjectPooling& second = startGame();

    ASSERT_EQ(second.listDataSong.size(), 2u);
    EXPECT_EQ(second.listDataSong[1].type_Unlock, Type_Unlock::UNLOCK);
    EXPECT_EQ(second.listDataSong[0].type_Unlock, Type_Unlock::UNLOCK);
    EXPECT_EQ(second.m_dataSong.listDataSong[1].type_Unlock, Type_Unlock::UNLOCK);
    EXPECT_FLOAT_EQ(second.m_dataUser.sumCoin, -300);
}

TEST_F(SaveData, AnUnreadableSaveIsKeptAsideAndTheGameStartsFromTheAuthoredRecord) {
    startGame();
    prefs().setString("DATA_USER", R"({"sumCoin": "a lot")");
    prefs().setString("DATA_STORY", R"({"listStorySave": 5})");
    ASSERT_TRUE(prefs().flush().ok());
    restartGame();
    const std::vector<std::string> problems = captureProblems([&] { startGame(); });
    ObjectPooling& state = *ObjectPooling::THIS;

    EXPECT_FLOAT_EQ(state.m_dataUser.sumCoin, 300) << "the authored user record";
    EXPECT_EQ(state.dataStorySave.listStorySave.size(), 2u) << "the authored story progress";
    EXPECT_EQ(prefs().getString("DATA_USER.corrupt"), R"({"sumCoin": "a lot")");
    EXPECT_EQ(prefs().getString("DATA_STORY.corrupt"), R"({"listStorySave": 5})");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("DATA_USER.corrupt"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("DATA_STORY.corrupt"), std::string::npos) << problems[1];
}

TEST_F(SaveData, ASecondGameStateRemovesItselfAndChangesNothing) {
    ObjectPooling& first = startGame();
    first.m_Score = 77;
    first.m_dataUser.sumCoin = 5;

    startGame();
    engine().frame();

    EXPECT_EQ(ObjectPooling::THIS.get(), &first);
    EXPECT_EQ(engine().findObjectsOfType<ObjectPooling>(), std::vector<ObjectPooling*>{&first});
    EXPECT_FLOAT_EQ(first.m_Score, 77);
    EXPECT_FLOAT_EQ(first.m_dataUser.sumCoin, 5) << "the copy restored nothing into the live state";
    EXPECT_TRUE(engine().isPersistent(first.object()));
}

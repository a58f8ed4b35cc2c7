#pragma once
// Every authored table of the game, read once from the data folder's tables/.
#include "state/CharacterTraits.h"
#include "state/ContentNames.h"
#include "state/DataBackground.h"
#include "state/DataConfig.h"
#include "state/DataConversation.h"
#include "state/DataEnemyInfor.h"
#include "state/DataIcon.h"
#include "state/DataSong.h"
#include "state/DataStoryNew.h"
#include "state/FirstRunData.h"

#include <filesystem>
#include <string>
#include <vector>

struct ContentTables {
    ContentNames names;
    DataSong dataSong;
    DataStoryNew dataStory;
    DataBackground dataBackground;
    DataIcon dataIcon;
    DataEnemyInfor dataEnemyInfor;
    // Read from the character table too.
    CharacterTraits characterTraits;
    DataConversation conversationData;
    DataConfig m_DataConfig;
    FirstRunData firstRun;
    // One line per table that could not be read; that table is left empty.
    std::vector<std::string> problems;

    // Reads the tables under `dataFolder`/tables, reporting each unreadable one.
    static ContentTables load(const std::filesystem::path& dataFolder);
};

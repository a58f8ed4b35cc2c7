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

#include "platform/core/Result.h"

#include <filesystem>
#include <string>
#include <string_view>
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
    // One line per table that could not be read (that table is left empty)
    // and per value outside its meaningful range, naming the file and member.
    std::vector<std::string> problems;
    // False when the first-run records could not be read: nothing may then be
    // saved from them.
    bool firstRunRead = false;

    // Reads the tables under `dataFolder`/tables; what went wrong is in `problems`.
    static ContentTables load(const std::filesystem::path& dataFolder);
};

// Reads `text` as the table file `file` ("songs.json" ...) into its table of
// `tables`, leaving it as it was on failure; the failure names the member.
platform::Status readContentTable(ContentTables& tables, std::string_view file, const std::string& text);

// One line per value outside its meaningful range (a beat of 0 ms, a config
// without points), naming the file under `folder` and the member. The config
// is checked only when `configRead`.
std::vector<std::string> contentRangeProblems(const ContentTables& tables,
                                              const std::filesystem::path& folder, bool configRead);

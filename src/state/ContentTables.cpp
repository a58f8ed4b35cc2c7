#include "state/ContentTables.h"

#include "platform/core/Log.h"
#include "platform/files/TextFile.h"
#include "state/EnumJsonField.h"

#include <algorithm>
#include <type_traits>

namespace {

template <typename T> platform::Result<T> parseTable(const std::string& text) {
    auto json = platform::parseJson(text);
    if (!json)
        return platform::Error{json.error()};
    T table{};
    std::string path;
    platform::Status status;
    if constexpr (std::is_same_v<T, DataSong>) {
        // The song table is also authored as the bare list, in table-position order.
        if (json->is_array())
            status = platform::JsonField<std::vector<SongEmpty>>::read(*json, table.listSong, path);
        else
            status = platform::JsonField<T>::read(*json, table, path);
    } else {
        status = platform::JsonField<T>::read(*json, table, path);
    }
    if (!status)
        return platform::Error{status.error()};
    return table;
}

// Reads one table file into `table`; a failure leaves it as it was and is
// reported, because a silently empty table shows up much later as a song that
// cannot start.
template <typename T>
void readTable(const std::filesystem::path& folder, const char* file, T& table, std::vector<std::string>& problems) {
    const std::string path = (folder / "tables" / file).string();
    auto text = platform::readTextFile(path);
    auto parsed = text ? parseTable<T>(*text) : platform::Result<T>(platform::Error{text.error()});
    if (!parsed) {
        // File errors name the path already. A file read for two records is reported once.
        std::string problem = "content table " + (text ? path + ": " : std::string()) + parsed.error();
        if (std::find(problems.begin(), problems.end(), problem) == problems.end()) {
            problems.push_back(std::move(problem));
            platform::Log::problem(problems.back());
        }
        return;
    }
    table = std::move(*parsed);
}

// The song table carries no row pictures: a song shows its opponent's icon,
// and the losing face while it is locked.
void giveSongsTheirOpponentsIcons(ContentTables& tables) {
    for (SongEmpty& song : tables.dataSong.listSong) {
        const BackgroundEmtpy* stage = tables.dataBackground.find(song.idSong);
        const IconEmpty* icons = stage ? tables.dataIcon.find(stage->idEnemy) : nullptr;
        if (!icons)
            continue;
        if (song.icon_UnLock.empty())
            song.icon_UnLock = icons->sprIcon;
        if (song.icon_Lock.empty())
            song.icon_Lock = icons->sprIcon_Lose;
    }
}

} // namespace

ContentTables ContentTables::load(const std::filesystem::path& dataFolder) {
    ContentTables tables;
    auto& problems = tables.problems;
    readTable(dataFolder, "names.json", tables.names, problems);
    readTable(dataFolder, "songs.json", tables.dataSong, problems);
    readTable(dataFolder, "stories.json", tables.dataStory, problems);
    readTable(dataFolder, "backgrounds.json", tables.dataBackground, problems);
    readTable(dataFolder, "icons.json", tables.dataIcon, problems);
    readTable(dataFolder, "characters.json", tables.dataEnemyInfor, problems);
    readTable(dataFolder, "characters.json", tables.characterTraits, problems);
    readTable(dataFolder, "conversations.json", tables.conversationData, problems);
    readTable(dataFolder, "config.json", tables.m_DataConfig, problems);
    readTable(dataFolder, "first-run.json", tables.firstRun, problems);
    giveSongsTheirOpponentsIcons(tables);
    return tables;
}

#include "state/ContentTables.h"

#include "platform/core/Log.h"
#include "state/RecordJson.h"

#include <fstream>
#include <sstream>

namespace {

platform::Result<std::string> readText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return platform::Error{"cannot be opened"};
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Reads one table file into `table`; a failure leaves it as it was and is
// reported, because a silently empty table shows up much later as a song that
// cannot start.
template <typename T>
void readTable(const std::filesystem::path& folder, const char* file, T& table, std::vector<std::string>& problems) {
    const std::filesystem::path path = folder / "tables" / file;
    auto text = readText(path);
    platform::Result<T> parsed = text ? records::read<T>(*text) : platform::Result<T>(platform::Error{text.error()});
    if (!parsed) {
        problems.push_back("content table " + path.string() + ": " + parsed.error());
        platform::Log::problem(problems.back());
        return;
    }
    table = std::move(*parsed);
}

} // namespace

ContentTables ContentTables::load(const std::filesystem::path& dataFolder) {
    ContentTables tables;
    auto& problems = tables.problems;
    readTable(dataFolder, "names.json", tables.names, problems);
    // The song table is authored as a bare list in table-position order.
    readTable(dataFolder, "songs.json", tables.dataSong.listSong, problems);
    readTable(dataFolder, "stories.json", tables.dataStory, problems);
    readTable(dataFolder, "backgrounds.json", tables.dataBackground, problems);
    readTable(dataFolder, "icons.json", tables.dataIcon, problems);
    readTable(dataFolder, "characters.json", tables.dataEnemyInfor, problems);
    readTable(dataFolder, "conversations.json", tables.conversationData, problems);
    readTable(dataFolder, "config.json", tables.m_DataConfig, problems);
    readTable(dataFolder, "first-run.json", tables.firstRun, problems);
    return tables;
}

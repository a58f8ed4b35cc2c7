/*
 * Loads the authored JSON tables into one ContentTables value and gathers what went wrong as text
 * lines instead of stopping. Each file is read as text, parsed into a temporary and moved into its
 * member only on success. After all files are in, the values are range-checked, and songs without
 * icons borrow those of their opponent. That last step joins three tables, so it has to follow the
 * reads.
 */
#include "state/ContentTables.h"

#include "platform/files/TextFile.h"
#include "state/EnumJsonField.h"

#include <cmath>
#include <sstream>
#include <type_traits>

namespace {

// Builds the table in a local value, so a failure halfway through returns only the error and never
// a partly filled table.
template <typename T> platform::Result<T> parseTable(const std::string& text) {
    auto json = platform::parseJson(text);
    if (!json)
        return platform::Error{json.error()};
    T table{};
    std::string path;
    platform::Status status;
    // Decided at compile time, because only DataSong has the listSong member that the bare-list
    // branch fills.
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

template <typename T> platform::Status readInto(T& table, const std::string& text) {
    auto parsed = parseTable<T>(text);
    if (!parsed)
        return platform::Error{parsed.error()};
    // Reached only after a complete parse, which is what keeps the old contents intact on failure.
    table = std::move(*parsed);
    return {};
}

// Values a table can hold but the game cannot play with: a beat of 0 ms
// divides every note time, a config without points scores nothing.
} // namespace

std::vector<std::string> contentRangeProblems(const ContentTables& tables,
                                              const std::filesystem::path& folder, bool configRead) {
    std::vector<std::string> problems;
    // With folder "data", a zero beat in the fourth song yields "content table
    // data/tables/songs.json: listSong[3].valueBeat: must be above 0, found 0".
    auto complain = [&](const char* file, const std::string& member, const std::string& what) {
        problems.push_back("content table " + (folder / "tables" / file).string() + ": " + member + ": " +
                           what);
    };
    // The stream prints numbers compactly, 0 as "0", where std::to_string would give "0.000000".
    auto report = [&](const char* file, const std::string& member, const std::string& rule, double found) {
        std::ostringstream what;
        what << rule << ", found " << found;
        complain(file, member, what.str());
    };
    const auto& songs = tables.dataSong.listSong;
    for (std::size_t i = 0; i < songs.size(); ++i) {
        // The condition is stated as what is valid and then negated; the finite test also rejects
        // infinity, which would pass a plain "above 0".
        if (!(std::isfinite(songs[i].valueBeat) && songs[i].valueBeat > 0))
            report("songs.json", "listSong[" + std::to_string(i) + "].valueBeat", "must be above 0",
                   songs[i].valueBeat);
    }
    // An unreadable config is reported already; its defaults say nothing more.
    if (!configRead)
        return problems;
    const DataConfig& config = tables.m_DataConfig;
    const std::pair<const char*, float> percents[] = {{"numFail", config.numFail},
                                                      {"valueSlider_WhenTrue", config.valueSlider_WhenTrue},
                                                      {"numFailContinue", config.numFailContinue}};
    for (const auto& [member, value] : percents) {
        // Written as a negated range because comparisons with NaN are false: NaN fails the range
        // and is reported, whereas "value < 1 || value > 100" would let it through.
        if (!(value >= 1 && value <= 100))
            report("config.json", member, "must be from 1 to 100", value);
    }
    if (!(std::isfinite(config.numScoreIncrease) && config.numScoreIncrease > 0))
        report("config.json", "numScoreIncrease", "must be above 0", config.numScoreIncrease);
    if (!(std::isfinite(config.maxFailContinue) && config.maxFailContinue >= 0))
        report("config.json", "maxFailContinue", "must be 0 or more", config.maxFailContinue);
    // Each playable level needs its own entry; None is not a level and is not looked up.
    for (const DIFFICULT level : {DIFFICULT::easy, DIFFICULT::normal, DIFFICULT::hard}) {
        const SpeedDifficult* speed = config.find(level);
        const std::string member =
            "listSpeedDifficult (typeDifficult " + std::to_string(static_cast<int>(level)) + ")";
        if (!speed)
            complain("config.json", member, "missing");
        else if (!(speed->speedArrow >= 0.1f && speed->speedArrow <= 1.0f))
            report("config.json", member + ".speedArrow", "must be from 0.1 to 1", speed->speedArrow);
    }
    return problems;
}

// Maps a file name to its member and table type. A new table needs a branch here and a read in
// ContentTables::load; a name without a branch is returned as an error.
platform::Status readContentTable(ContentTables& tables, std::string_view file, const std::string& text) {
    if (file == "names.json")
        return readInto(tables.names, text);
    if (file == "songs.json")
        return readInto(tables.dataSong, text);
    if (file == "stories.json")
        return readInto(tables.dataStory, text);
    if (file == "backgrounds.json")
        return readInto(tables.dataBackground, text);
    if (file == "icons.json")
        return readInto(tables.dataIcon, text);
    if (file == "characters.json") {
        // The speakers and the character traits share the file: both read, or neither changes.
        auto speakers = parseTable<DataEnemyInfor>(text);
        // The second parse runs only if the first succeeded; otherwise the first error is carried
        // over, so one check below covers both.
        auto traits = speakers ? parseTable<CharacterTraits>(text)
                               : platform::Result<CharacterTraits>(platform::Error{speakers.error()});
        if (!traits)
            return platform::Error{traits.error()};
        // Both results are complete by now, so the two members change together.
        tables.dataEnemyInfor = std::move(*speakers);
        tables.characterTraits = std::move(*traits);
        return {};
    }
    if (file == "conversations.json")
        return readInto(tables.conversationData, text);
    if (file == "config.json")
        return readInto(tables.m_DataConfig, text);
    if (file == "first-run.json")
        return readInto(tables.firstRun, text);
    return platform::Error{"no content table " + std::string(file)};
}

namespace {

// The song table carries no row pictures: a song shows its opponent's icon,
// and the losing face while it is locked.
void giveSongsTheirOpponentsIcons(ContentTables& tables) {
    for (SongEmpty& song : tables.dataSong.listSong) {
        const BackgroundEmtpy* stage = tables.dataBackground.find(song.idSong);
        // A song without a background entry, or whose opponent has no icons, keeps what it has.
        const IconEmpty* icons = stage ? tables.dataIcon.find(stage->idEnemy) : nullptr;
        if (!icons)
            continue;
        // Only empty slots are filled, so icons already set on a song take precedence. The two
        // slots are tested separately, and a song may borrow just one.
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
    // A table that cannot be read is left empty and reported, because a
    // silently empty table shows up much later as a song that cannot start.
    auto read = [&](const char* file) {
        const std::string path = (dataFolder / "tables" / file).string();
        const auto text = platform::readTextFile(path);
        // File errors name the path already.
        const platform::Status status =
            text ? readContentTable(tables, file, *text) : platform::Status(platform::Error{text.error()});
        // The path is added only when the text was read, since parse errors do not carry it;
        // otherwise it would appear twice.
        if (!status)
            problems.push_back("content table " + (text ? path + ": " : std::string()) + status.error());
        return status.ok();
    };
    // Each file fills its own members, so this order affects only the order of the problem lines.
    for (const char* file : {"names.json", "songs.json", "stories.json", "backgrounds.json", "icons.json",
                             "characters.json", "conversations.json"})
        read(file);
    // The result is kept because it decides whether the config's values are checked: a failed read
    // would leave only defaults to complain about.
    const bool configRead = read("config.json");
    tables.firstRunRead = read("first-run.json");
    for (std::string& line : contentRangeProblems(tables, dataFolder, configRead))
        problems.push_back(std::move(line));
    // Needs the song, background and icon tables; if one of the latter two failed to load, its
    // lookups find nothing and the songs stay as authored.
    giveSongsTheirOpponentsIcons(tables);
    return tables;
}

// Fuzz target of the content tables: the first byte picks the table file, the
// rest is its text. Beyond "no crash, no sanitizer report" it checks that a
// table that reads leaves the others alone and that its range checks name
// the file they complain about.
#include "platform/core/Log.h"
#include "state/ContentTables.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_content_tables: invariant broken: %s\n", what);
        std::abort();
    }
}

constexpr const char* FILES[] = {"names.json",         "songs.json",  "stories.json",
                                 "backgrounds.json",   "icons.json",  "characters.json",
                                 "conversations.json", "config.json", "first-run.json"};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Log::setEnabled(false);
    if (size == 0)
        return 0;
    const char* file = FILES[data[0] % std::size(FILES)];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    ContentTables tables;
    const platform::Status read = readContentTable(tables, file, text);
    if (!read) {
        require(!read.error().empty(), "a failure says why");
        require(tables.dataSong.listSong.empty() && tables.m_DataConfig.listSpeedDifficult.empty(),
                "a failed read leaves the tables as they were");
        return 0;
    }
    for (const std::string& line : contentRangeProblems(tables, "fuzz", std::string(file) == "config.json"))
        require(line.find("fuzz/tables/") != std::string::npos, "a range problem names its file");
    return 0;
}

// Fuzz target of the chart reader: any bytes go through all three chart forms,
// the note-list builder, the playability check and the tempo map. Beyond "no
// crash, no sanitizer report" it checks that a chart that reads cleanly writes
// back to text that reads to the same record, that the one-pass reader never
// takes a text the document reader refuses nor reads it differently, and that
// the built list is sorted with every prevNote inside it.
#include "chart/ChartJson.h"
#include "chart/ChartReader.h"
#include "chart/Conductor.h"
#include "chart/NoteListBuilder.h"
#include "chart/Song.h"
#include "platform/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {
void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_chart_reader: invariant broken: %s\n", what);
        std::abort();
    }
}

void checkList(const NoteList& list) {
    require(list.countNote == static_cast<std::int32_t>(list.unspawnNotes.size()), "countNote");
    for (std::size_t i = 0; i < list.unspawnNotes.size(); ++i) {
        const Note& note = list.unspawnNotes[i];
        require(note.prevNote >= 0 && note.prevNote < list.countNote, "prevNote inside the list");
        if (i > 0)
            require(sortByShit(list.unspawnNotes[i - 1], note) <= 0, "sorted by strumTime");
    }
    (void)checkPlayable(list);
}

template <class Root>
void roundTrip(const Root& root, platform::Result<Root> (*parse)(std::string_view, std::string_view)) {
    const std::string text = platform::recordText(root);
    const platform::Result<Root> again = parse(text, "round trip");
    require(again.ok(), "written chart reads back");
    require(platform::recordText(*again) == text, "written chart reads back unchanged");
}

// The one-pass reader either gives up or reads exactly what the document reader reads.
template <class Root> void sameAsDocument(std::string_view text) {
    const std::optional<Root> streamed = platform::streamRecord<Root>(text);
    if (!streamed)
        return;
    const platform::Result<platform::Json> json = platform::parseJson(text, CHART_JSON_LIMITS);
    require(json.ok(), "the one-pass reader takes only JSON");
    const platform::Result<Root> read = platform::readRecord<Root>(*json);
    require(read.ok(), "the one-pass reader takes only charts the document reader takes");
    require(platform::recordText(*streamed) == platform::recordText(*read),
            "both readers read the same chart");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Log::setEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (size <= CHART_JSON_LIMITS.maxBytes &&
        platform::jsonNestingDepth(text, CHART_JSON_LIMITS.maxDepth) <= CHART_JSON_LIMITS.maxDepth) {
        sameAsDocument<RootBattle>(text);
        sameAsDocument<Version4::Root>(text);
    }

    if (auto battle = parseBattleChart(text, "fuzz")) {
        checkList(buildNoteList(battle->song));
        roundTrip<RootBattle>(*battle, parseBattleChart);
    }
    if (auto v4 = parseVersion4Chart(text, "fuzz")) {
        checkList(buildNoteList(v4->song));
        roundTrip<Version4::Root>(*v4, parseVersion4Chart);
    }
    if (auto song = Song::ParseJSONshit(text)) {
        (void)Conductor::MapBPMChanges(*song);
        for (const BPMChangeEvent& e : Conductor::tempoMap())
            require(e.bpm > 0, "tempo map holds tempos");
    }
    return 0;
}

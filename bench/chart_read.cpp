// Reading and flattening a 10,000-note chart of each form, from a file in the
// system temporary folder (the OS cache makes this the parse + build cost).
#include "chart/ChartReader.h"
#include "chart/NoteListBuilder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
// The count divides evenly by the section size: 10,000 / 16 = 625, the figure the chart text
// spells out by hand as "sections". The loop in chartText writes whole sections only, so 10,001
// here would give 626 sections and 10,016 notes, while BM_FlattenBattleChartOnly would go on
// reporting NOTES per pass.
constexpr int NOTES = 10'000;
constexpr int NOTES_PER_SECTION = 16;

// A chart of NOTES notes in sections of 16 steps at 150 bpm, alternating owners,
// with the extra members a chart editor writes.
std::string chartText(bool version4) {
    std::string text = R"({"song": {"song": "bench", "bpm": 150, "speed": 2.4, "needsVoices": true,
        "player1": "bf", "player2": "dad", "validScore": true, )";
    text += version4 ? R"("stage": "stage", )" : R"("sections": 625, "sectionLengths": [], )";
    text += R"("notes": [)";
    for (int s = 0; s * NOTES_PER_SECTION < NOTES; ++s) {
        if (s)
            text += ',';
        text += R"({"lengthInSteps": 16, "bpm": 150, "changeBPM": false, "typeOfSection": 0, )";
        if (version4)
            text += R"("altAnim": false, )";
        // Sections with an even index get false and odd ones true. The explicit std::string makes
        // the first + a concatenation, as two string literals can't be added.
        text += std::string(R"("mustHitSection": )") + (s % 2 ? "true" : "false") + R"(, "sectionNotes": [)";
        for (int n = 0; n < NOTES_PER_SECTION; ++n) {
            const int i = s * NOTES_PER_SECTION + n;
            if (n)
                text += ',';
            // The index runs on across sections, so times rise by 100 ms, one step at 150 bpm
            // (60,000 / 150 / 4). Note 7 comes out as [700.250000,3,300]: lane 7 % 4 = 3, and a
            // 300 length because 7 is a multiple of 7.
            text += '[' + std::to_string(i * 100.0 + 0.25) + ',' + std::to_string(i % 4) + ',' +
                    std::to_string(i % 7 == 0 ? 300 : 0) + ']';
        }
        text += "]}";
    }
    text += "]}}";
    // The last brace closes the root object, so inserting just before it adds these members beside
    // the inner "song" object, not within it. The battle form thus has an empty root "notes"
    // besides the filled inner one.
    if (!version4)
        text.insert(text.size() - 1, R"(, "bpm": 150, "sections": 625, "notes": [])");
    return text;
}

std::string writeChart(bool version4) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              (std::string("singoff-bench-") + (version4 ? "v4" : "battle") + ".json"))
                                 .string();
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before the path is handed back.
    std::ofstream(path, std::ios::binary) << chartText(version4);
    return path;
}

template <bool Version4Form> void readAndFlatten(benchmark::State& state) {
    const std::string path = writeChart(Version4Form);
    std::int64_t notes = 0;
    for (auto _ : state) {
        // Declared inside the loop, so building and destroying the list are both part of the
        // measured time.
        NoteList list;
        if constexpr (Version4Form) {
            auto root = readVersion4Chart(path);
            if (!root)
                state.SkipWithError(root.error().c_str());
            else
                list = buildNoteList(root->song);
        } else {
            auto root = readBattleChart(path);
            if (!root)
                state.SkipWithError(root.error().c_str());
            else
                list = buildNoteList(root->song);
        }
        notes = list.countNote;
        benchmark::DoNotOptimize(list);
    }
    state.counters["notes"] = static_cast<double>(notes);
    // The size has to be taken before the file is removed below.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    state.SetItemsProcessed(state.iterations() * notes);
    std::filesystem::remove(path);
}

// The note-list build alone, from an already read battle-form record.
void BM_FlattenBattleChartOnly(benchmark::State& state) {
    // Parsed once from memory ahead of the loop, which leaves file access and parsing out of the
    // timing.
    const auto root = parseBattleChart(chartText(false), "bench");
    if (!root) {
        state.SkipWithError(root.error().c_str());
        return;
    }
    for (auto _ : state) {
        NoteList list = buildNoteList(root->song);
        benchmark::DoNotOptimize(list);
    }
    state.SetItemsProcessed(state.iterations() * NOTES);
}

void BM_ReadFlattenBattleChart(benchmark::State& state) {
    readAndFlatten<false>(state);
}
void BM_ReadFlattenVersion4Chart(benchmark::State& state) {
    readAndFlatten<true>(state);
}
} // namespace

BENCHMARK(BM_ReadFlattenBattleChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFlattenVersion4Chart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlattenBattleChartOnly)->Unit(benchmark::kMicrosecond);

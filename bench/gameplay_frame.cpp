// One gameplay frame at the densest moment of the hardest chart: the second
// of music with the most notes of any built-in song on hard, played by the
// autoplay bot, arrows of both sides spawning, moving, entering and leaving.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "chart/ChartReader.h"
#include "chart/NoteListBuilder.h"
#include "gameplay/ArrowMove.h"
#include "gameplay/GameManger.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"
#include "platform/files/DataFolder.h"

namespace {

struct DensestSecond {
    std::string song;
    float start = 0.0f;
    int notes = 0;
};

// Scans every hard chart for the one-second window holding the most notes.
DensestSecond findDensestSecond() {
    DensestSecond best;
    for (const auto& entry : std::filesystem::directory_iterator(platform::builtInDataFolder() + "/Data")) {
        const std::string file = entry.path().filename().string();
        const std::string suffix = "-hard.json";
        if (file.size() <= suffix.size() ||
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const auto chart = readBattleChart(entry.path().string());
        if (!chart)
            continue;
        const NoteList list = buildNoteList(chart->song);
        const auto& notes = list.unspawnNotes;
        std::size_t first = 0;
        for (std::size_t last = 0; last < notes.size(); ++last) {
            while (notes[last].strumTime - notes[first].strumTime > 1000.0f)
                ++first;
            const int count = static_cast<int>(last - first + 1);
            if (count > best.notes)
                best = {file.substr(0, file.size() - suffix.size()), notes[first].strumTime / 1000.0f, count};
        }
    }
    return best;
}

void BM_GameplayFrameAtDensestSecond(benchmark::State& state) {
    static const DensestSecond densest = findDensestSecond();
    if (densest.notes == 0) {
        state.SkipWithError("no hard chart found in the data folder");
        return;
    }
    const auto folder =
        std::filesystem::temp_directory_path() / ("singoff-bench-" + std::to_string(std::random_device{}()));
    CommandLine options;
    options.headless = true;
    options.dataDir = folder.string();
    options.play = densest.song;
    options.difficulty = 3;
    options.autoplay = true;
    auto engine = std::make_unique<platform::Engine>(platform::EngineConfig{});
    GameSession session(*engine, options);
    // Up to the densest second, with its arrows already on screen.
    while (engine->time().frameCount < 200000) {
        const auto* game = GameManger::THIS.get();
        if (game != nullptr && game->state_Game == State_Game::Playing &&
            game->hud().audioSourceMain->time() >= densest.start)
            break;
        engine->frame();
    }
    std::size_t arrows = 0;
    for (auto _ : state) {
        engine->frame();
        arrows = std::max(arrows, engine->findObjectsOfType<ArrowMove>().size());
    }
    state.counters["notesInSecond"] = densest.notes;
    state.counters["arrowsOnScreen"] = static_cast<double>(arrows);
    state.SetLabel(densest.song);
    engine.reset();
    std::filesystem::remove_all(folder);
}

// Sixty frames: the densest second itself.
BENCHMARK(BM_GameplayFrameAtDensestSecond)->Unit(benchmark::kMicrosecond)->Iterations(60)->Repetitions(5);

} // namespace

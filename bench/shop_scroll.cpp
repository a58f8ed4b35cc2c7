// The song shop with an 80-song catalogue, dragged up and down: one game frame
// (input, updates, the scroller's layout and recycling; drawing is the
// window's). The counters tell how many cells exist while it scrolls.
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"
#include "platform/ui/Scroller.h"
#include "state/Data_Song.h"
#include "state/ObjectPooling.h"
#include "ui/CellView.h"
#include "ui/UI_MusicManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

constexpr int CATALOGUE = 80;
// Canvas units dragged per frame: a brisk flick.
constexpr float DRAG = 45.0f;

struct ShopScene {
    // A fresh save, removed afterwards.
    std::filesystem::path store =
        std::filesystem::temp_directory_path() / ("singoff-bench-shop-" + std::to_string(getpid()));
    platform::Engine engine{platform::EngineConfig{}};
    std::unique_ptr<GameSession> session;
    UI_MusicManager* shop = nullptr;

    ShopScene() {
        CommandLine options;
        options.headless = true;
        options.dataDir = store.string();
        options.open = "shop";
        session = std::make_unique<GameSession>(engine, options);
        // The catalogue grows before the shop first binds its records, which never move afterwards.
        for (int i = 0; i < 600 && !ObjectPooling::THIS; ++i)
            engine.frame();
        auto& songs = ObjectPooling::THIS->listDataSong;
        const std::vector<Data_Song> shipped = songs;
        while (static_cast<int>(songs.size()) < CATALOGUE)
            songs.push_back(shipped[songs.size() % shipped.size()]);
        for (int i = 0; i < 600 && (shop == nullptr || !shop->isOpen()); ++i) {
            engine.frame();
            shop = UI_MusicManager::THIS.get();
        }
    }

    ~ShopScene() {
        session.reset();
        std::error_code ignored;
        std::filesystem::remove_all(store, ignored);
    }

    // Drags the list on, turning at either end.
    void scrollFrame(float& direction) {
        platform::Scroller& list = *shop->scroller;
        const float before = list.scrollPosition();
        list.dragBy(direction * DRAG);
        if (list.scrollPosition() == before)
            direction = -direction;
        engine.frame();
    }
};

void report(benchmark::State& state, const ShopScene& scene, std::size_t mostCells) {
    state.counters["catalogue"] = static_cast<double>(scene.shop->_data.size());
    state.counters["cells_alive_max"] = static_cast<double>(mostCells);
}

void BM_ShopScrollFrame(benchmark::State& state) {
    ShopScene scene;
    float direction = 1;
    std::size_t mostCells = 0;
    for (auto _ : state) {
        scene.scrollFrame(direction);
        mostCells = std::max(mostCells, scene.engine.findObjectsOfType<CellView>().size());
    }
    report(state, scene, mostCells);
}
BENCHMARK(BM_ShopScrollFrame)->Unit(benchmark::kMicrosecond);

} // namespace

// From the PLAY of a free-play row to the first frame of the song playing, in
// a window on the wall clock as the player meets it (run it under xvfb-run
// without a display). The game starts as `singoff --open freeplay` does, with
// adverts that never fill. The countdown and the arrows' lead before the
// music are the song's own pace, not waiting, so they are left out of the
// figure and reported apart; the loader's authored pause stays in it.
//
// Counters, wall seconds, the median of the repetitions:
//   to_loader_s      the tap to the loading overlay's first frame (the advert's turn)
//   loader_wait_s    the loader's authored pause before it loads (a constant of the game)
//   scene_load_s     the rest, up to the first frame of the song's scene
//   first_frame_s    that frame's work: its pictures decoded and uploaded
//   to_countdown_s   the song's scene up to the countdown (the notes, the overlay's fade)
//   audio_start_s    the music's go up to the first frame its clock has moved
//   countdown_s      left out: the countdown and the arrows' lead
//   frame_work_s     the counted frames' own work, without the sleeps between them
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "gameplay/GameManger.h"
#include "platform/ads/HouseAdvertService.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"
#include "platform/engine/FrameClock.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ListRowHolder.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/BasicListAdapterSong.h"
#include "ui/Loading.h"
#include "ui/MenuHome.h"
#include "ui/MyListItemViewsHolder.h"
#include "ui/UI_FreePlay.h"

namespace {

using WallClock = std::chrono::steady_clock;

// The loader's pause before it starts loading a scene (ui/Loading.cpp): authored, it stays.
constexpr double LOADER_PAUSE_SECONDS = 0.25;

double secondsBetween(WallClock::time_point from, WallClock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The PLAY button of the free-play list's first row, once the panel is up and the overlay clear.
platform::Button* firstRowPlay() {
    const auto* loader = ObjectPooling::LoadingScene.as<Loading>().get();
    auto* home = ObjectPooling::MenuHome.as<MenuHome>().get();
    if (loader == nullptr || home == nullptr || loader->cgThis->alpha != 0.0f || !home->uiFreePlay ||
        !home->uiFreePlay->isOpen() || !home->listSong)
        return nullptr;
    for (platform::ListRowHolder* row : home->listSong->visibleRows()) {
        auto* play = static_cast<MyListItemViewsHolder*>(row)->btnPlay.get();
        if (row->itemIndex == 0 && play != nullptr && play->object().activeInHierarchy())
            return play;
    }
    return nullptr;
}

bool overlayShown() {
    const auto* loader = ObjectPooling::LoadingScene.as<Loading>().get();
    return loader != nullptr && loader->cgThis->alpha > 0.0f;
}

bool countdownShown(const GameManger& song) {
    const auto* countdown = song.hud().animStart.get();
    return countdown != nullptr && countdown->object().activeInHierarchy();
}

float musicTime(const GameManger& song) {
    const auto* music = song.hud().audioSourceMain.get();
    return music != nullptr && music->isPlaying() ? music->time() : -1.0f;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

void BM_FreePlayTapToFirstPlayingFrame(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("singoff-bench-freeplay-" + std::to_string(std::random_device{}()));
    std::map<std::string, std::vector<double>> parts;
    std::vector<double> totals;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        CommandLine options;
        options.headless = true;
        options.dataDir = folder.string();
        options.open = "freeplay";
        platform::EngineConfig config;
        config.headless = false;
        config.clock = std::make_unique<platform::RealClock>();
        auto engine = std::make_unique<platform::Engine>(std::move(config));
        auto session = std::make_unique<GameSession>(*engine, options);
        platform::HouseAdvertService::find(*engine)->setFault(platform::AdvertFault::NoFill);
        // Past the first gameplay scene: no opening dialogue before the countdown.
        engine->prefs().setInt(ObjectTag::FIRST_PLAY_GAME, 1);
        platform::Button* play = nullptr;
        while ((play = firstRowPlay()) == nullptr && engine->time().frameCount < 100000) {
            engine->frame();
            engine->pace();
        }
        if (play == nullptr) {
            state.SkipWithError("the free-play panel never showed its first row");
            break;
        }
        state.ResumeTiming();

        const auto tap = WallClock::now();
        play->press();
        play->release();
        WallClock::time_point loader{}, scene{}, sceneDrawn{}, countdown{}, go{}, moved{};
        float musicAtGo = 0.0f;
        double work = 0.0;
        while (engine->time().frameCount < 100000) {
            const auto before = WallClock::now();
            engine->frame();
            const auto after = WallClock::now();
            const GameManger* song = GameManger::THIS.get();
            if (countdown == WallClock::time_point{} || go != WallClock::time_point{})
                work += secondsBetween(before, after);
            if (loader == WallClock::time_point{} && overlayShown())
                loader = before;
            if (song != nullptr && scene == WallClock::time_point{}) {
                scene = before;
                sceneDrawn = after;
            }
            if (song != nullptr && countdown == WallClock::time_point{} && countdownShown(*song))
                countdown = after;
            if (song != nullptr && go == WallClock::time_point{} && song->state_Game == State_Game::Playing) {
                go = after;
                musicAtGo = std::max(musicTime(*song), 0.0f);
            } else if (song != nullptr && go != WallClock::time_point{} && musicTime(*song) > musicAtGo) {
                moved = after;
                break;
            }
            engine->pace();
        }

        state.PauseTiming();
        if (moved == WallClock::time_point{} || loader == WallClock::time_point{} ||
            countdown == WallClock::time_point{}) {
            state.SkipWithError("the song never started playing");
            break;
        }
        const double loaderWait = LOADER_PAUSE_SECONDS;
        const double excluded = secondsBetween(countdown, go);
        totals.push_back(secondsBetween(tap, moved) - excluded);
        parts["to_loader_s"].push_back(secondsBetween(tap, loader));
        parts["loader_wait_s"].push_back(loaderWait);
        parts["scene_load_s"].push_back(secondsBetween(loader, scene) - loaderWait);
        parts["first_frame_s"].push_back(secondsBetween(scene, sceneDrawn));
        parts["to_countdown_s"].push_back(secondsBetween(sceneDrawn, countdown));
        parts["audio_start_s"].push_back(secondsBetween(go, moved));
        parts["countdown_s"].push_back(excluded);
        parts["frame_work_s"].push_back(work);
        state.SetIterationTime(totals.back());
        // The session saves into the engine's store as it closes, so it goes first.
        session.reset();
        engine.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
    state.counters["tap_to_playing_s"] = median(totals);
    for (const auto& [name, values] : parts)
        state.counters[name] = median(values);
}

// The iteration time is the tap to the first playing frame less the countdown.
BENCHMARK(BM_FreePlayTapToFirstPlayingFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

} // namespace

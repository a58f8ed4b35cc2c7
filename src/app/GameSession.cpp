#include "app/GameSession.h"

#include "app/AutoPlayer.h"
#include "app/InputScriptPlayer.h"
#include "app/OwnSongFile.h"
#include "app/PanelOpener.h"
#include "app/RunRecorder.h"
#include "app/RunReport.h"
#include "app/SongLauncher.h"
#include "platform/ads/HouseAdvertService.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/FolderLock.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/StoreFolder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/SafeArea.h"
#include "scenes/AnalysisScene.h"
#include "scenes/BootScene.h"
#include "scenes/GamePlayScene.h"
#include "scenes/HomeScene.h"
#include "scenes/TemplateCharacterTypes.h"
#include "state/ContentTables.h"
#include "state/ObjectTag.h"
#include "state/OwnSong.h"
#include "state/OwnSongLibrary.h"
#include "state/PlayerOptions.h"

#include <chrono>

namespace {
// The player's saved progress and settings, inside the store folder.
constexpr const char* STORE_FILE = "progress.sqlite";
} // namespace

void GameSession::registerGame(platform::Engine& engine) {
    TemplateCharacterTypes::registerGameCharacters();
    registerBootScene(engine);
    registerHomeScene(engine);
    registerGamePlayScene(engine);
}

GameSession::GameSession(platform::Engine& engine, const CommandLine& options)
    : engine_(engine), options_(options) {
    const std::filesystem::path folder = options.dataDir.empty()
                                             ? std::filesystem::path(platform::defaultStoreFolder())
                                             : std::filesystem::path(options.dataDir);
    if (options.analyse.empty() && options.demo.empty() && namesAudioFile(options.play)) {
        const auto began = std::chrono::steady_clock::now();
        auto prepared = prepareOwnSong(options.play, folder, engine.audio().sampleRate());
        if (!prepared) {
            problem_ = prepared.error();
            badInput_ = true;
            return;
        }
        ownSong_ = prepared->song;
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        platform::Log::line(options.play + (prepared->fromCache ? ": charts from the cache" : ": charted") +
                            " in " + std::to_string(took.count()) + " s");
    }
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    auto lock = platform::FolderLock::acquire(folder.string());
    if (!lock) {
        problem_ = lock.error();
        return;
    }
    folderLock_ = std::make_unique<platform::FolderLock>(std::move(*lock));
    // Broken content is the install's fault, not the player's: say which file
    // and member before anything is saved from it.
    if (const auto content = ContentTables::load(engine.dataFolder()); !content.problems.empty()) {
        for (const std::string& line : content.problems)
            problem_ += (problem_.empty() ? "" : "\n") + line;
        return;
    }
    // A store that cannot be written still opens: the game plays on with its
    // progress in memory and the home menu tells the player why.
    engine.setPrefs(platform::PreferenceStore::open((folder / STORE_FILE).string()));
    // No progress saved yet: the very first launch.
    const bool firstLaunch = !engine.prefs().hasKey(ObjectTag::FIRST_PLAY);
    // The player's volumes and offset; an offset on the command line is for this run only.
    PlayerOptions playerOptions = PlayerOptions::load(engine.prefs());
    if (options.audioOffsetMs)
        playerOptions.audioOffsetMs = *options.audioOffsetMs;
    playerOptions.apply(engine);
    if (auto* adverts = platform::HouseAdvertService::find(engine)) {
        adverts->setFault(platform::parseAdvertFault(options.ads).value_or(platform::AdvertFault::Ok));
        // The bot has no eyes for adverts: the house service watches each to
        // its end and closes it, as a player would.
        adverts->setViewer(options.autoplay);
        adverts->setFirstLaunch(firstLaunch);
    }

    // Edges on the command line stand for this run in place of the player's margin.
    if (const auto& edges = options.safeArea; edges != std::array<int, 4>{}) {
        engine.emplaceService<platform::SafeArea>(
            platform::SafeArea{static_cast<float>(edges[0]), static_cast<float>(edges[1]),
                               static_cast<float>(edges[2]), static_cast<float>(edges[3])});
    } else if (playerOptions.screenMarginPx > 0) {
        playerOptions.applyScreenMargin(engine);
    }
    if (!options.analyse.empty() || !options.demo.empty()) {
        StartAnalysis(folder);
        return;
    }
    // The songs folder's songs for free play, charted (into the store folder's cache) when picked.
    engine.emplaceService<OwnSongLibrary>(songsFolderIn(folder),
                                          ownSongPreparer(folder, engine.audio().sampleRate()));
    registerGame(engine);
    engine.scenes().loadScene(BOOT_SCENE);
    // Start-up is over: a normal run prints problems only.
    engine.setLogPolicy(platform::LogPolicy::ProblemsOnly);

    if (const auto panel = MenuHome::startPanelNamed(options.open)) {
        auto& opener = engine.createObject("CommandLinePanel");
        engine.dontDestroyOnLoad(opener);
        opener.addComponent<PanelOpener>().panel = *panel;
    }

    const bool startsSong = !options.play.empty() || options.story.has_value();
    if (!startsSong && !options.autoplay && options.report.empty())
        return;

    auto& run = engine.createObject("CommandLineRun");
    engine.dontDestroyOnLoad(run);
    SongLauncher* launcher = nullptr;
    if (startsSong) {
        launcher = &run.addComponent<SongLauncher>();
        launcher_ = platform::Ref<SongLauncher>(launcher);
        launcher->songName = options.play;
        launcher->ownSong = ownSong_;
        launcher->storyId = options.story;
        launcher->difficulty = options.difficulty;
        launcher->chartFile = options.chart;
    }
    if (options.autoplay)
        run.addComponent<AutoPlayer>();
    WatchRun(run.addComponent<RunRecorder>(), launcher);
}

void GameSession::StartAnalysis(const std::filesystem::path& folder) {
    // As in the game, diagnostic lines end with the start-up; the scene shows its results.
    engine_.setLogPolicy(platform::LogPolicy::ProblemsOnly);
    AnalysisSceneRequest request;
    request.song = options_.demo.empty() ? options_.analyse : options_.demo;
    // Beside the saved progress, where singoff-analyse puts them by default.
    request.folder = (folder / "analysis").string();
    request.onFinished = [this] {
        finished_ = true;
        // A picture asked for later shows the results; the run ends with it.
        const bool pictureLater = !options_.screenshot.empty() && engine_.time().time < options_.screenshotAt;
        if (options_.headless && !pictureLater)
            engine_.quit();
    };
    const bool demo = !options_.demo.empty();
    const platform::Status registered = demo ? registerAnalysisDemoScene(engine_, std::move(request))
                                             : registerAnalysisScene(engine_, std::move(request));
    if (!registered) {
        problem_ = registered.error();
        return;
    }
    engine_.scenes().loadScene(demo ? ANALYSIS_DEMO_SCENE : ANALYSIS_SCENE);
}

std::string GameSession::launchProblem() const {
    const SongLauncher* launcher = launcher_.get();
    return launcher ? launcher->problem() : std::string();
}

// The last save happens while the folder is still ours.
GameSession::~GameSession() {
    if (folderLock_)
        (void)engine_.prefs().flush();
}

void GameSession::replay(InputScript script) {
    input_ = std::make_unique<InputScriptPlayer>(engine_, std::move(script));
}

void GameSession::WatchRun(RunRecorder& recorder, SongLauncher* launcher) {
    const platform::Ref<SongLauncher> song(launcher);
    recorder.onRunEnded = [this, song](const RunRecorder& ended, const std::string& result,
                                       const std::string& message) {
        finished_ = true;
        if (options_.report.empty())
            return;
        nlohmann::json report = runReport(ended, result, message);
        report["popup"] = ended.popup();
        report["winPopups"] = ended.winPopups();
        report["frames"] = engine_.time().frameCount;
        if (const auto* launched = song.get(); launched != nullptr && launched->storyId) {
            report["storyHighScoreAtStart"] = reportPoints(launched->storyHighScoreAtStart());
            report["storyHighScore"] = reportPoints(launched->storyHighScore());
        }
        if (!writeRunReport(options_.report, report.dump(2) + "\n"))
            reportProblem_ = "cannot write the report to " + options_.report;
        if (options_.headless)
            engine_.quit();
    };
}

#include "scenes/AnalysisScene.h"

#include "analysis/AnalysisAssetFiles.h"
#include "analysis/AnalysisDirector.h"
#include "analysis/GamePlayManager.h"
#include "analysis/MasterBandsGenerator.h"
#include "analysis/MasterPeaksVisualizer.h"
#include "analysis/PoolObject.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/TemplatesUi.h"

#include <filesystem>
#include <memory>

using platform::Ref;
using platform::SceneObject;
using platform::Vec2;

namespace {

constexpr float ROW = 62.0f;
constexpr float BAR_WIDTH = 620.0f;
constexpr float BAR_HEIGHT = 40.0f;
constexpr float TOP_ROW_Y = 330.0f;

// The song's audio and the name its assets go by.
struct Song {
    std::string name;
    std::shared_ptr<const platform::AudioClip> clip;
};

platform::Result<Song> loadSong(platform::Engine& engine, const std::string& song) {
    const std::string path =
        std::filesystem::is_regular_file(song) ? song : engine.dataPath("Music/" + song + ".ogg");
    auto clip = platform::decodeAudioFile(path, engine.audio().sampleRate());
    if (!clip)
        return platform::Error{clip.error()};
    if (platform::Status usable = OfflineAnalysis::Check(**clip, path); !usable)
        return platform::Error{usable.error()};
    return Song{std::filesystem::path(path).stem().string(), std::move(*clip)};
}

platform::AudioSource& songPlayer(platform::Engine& engine, const Song& song) {
    auto& player = engine.createObject("Song").addComponent<platform::AudioSource>();
    player.clip = song.clip;
    return player;
}

// A bar whose fill follows the slider's value.
platform::Slider& bar(platform::Engine& engine, SceneObject& parent, const std::string& name, Vec2 position,
                      platform::Color color) {
    auto& frame = ui_kit::box(engine, name, parent, position, {BAR_WIDTH, BAR_HEIGHT});
    ui_kit::picture(frame, ui_kit::dim(), "");
    auto& fill = ui_kit::fill(engine, "Fill", frame);
    ui_kit::picture(fill, color, "").raycastTarget = false;
    auto& slider = frame.addComponent<platform::Slider>();
    slider.fillRect = Ref<platform::RectTransform>(fill.getComponent<platform::RectTransform>());
    slider.setValue(0.0f);
    return slider;
}

float rowY(int band) {
    return TOP_ROW_Y - static_cast<float>(band) * ROW;
}

Ref<SpectrumVisualizer> spectrumPanel(platform::Engine& engine, SceneObject& canvas) {
    auto& panel = ui_kit::box(engine, "Spectrum", canvas, {-480.0f, 0.0f}, {900.0f, 900.0f});
    ui_kit::label(engine, "Heading", panel, {0.0f, TOP_ROW_Y + 70.0f}, {800.0f, 60.0f}, "Bands", 40,
                  ui_kit::paper());
    auto& visualizer = panel.addComponent<SpectrumVisualizer>();
    for (int b = 0; b < SpectrumExtractor::NUM_BANDS; ++b) {
        ui_kit::label(engine, "Band" + std::to_string(b), panel, {-400.0f, rowY(b)}, {80.0f, BAR_HEIGHT},
                      std::to_string(b), 30, ui_kit::paper());
        visualizer.sliders.emplace_back(
            &bar(engine, panel, "Slider" + std::to_string(b), {0.0f, rowY(b)}, ui_kit::accent()));
    }
    return Ref<SpectrumVisualizer>(&visualizer);
}

Ref<PeakVisualizer> peakPanel(platform::Engine& engine, SceneObject& canvas, bool stored) {
    auto& panel = ui_kit::box(engine, "Peaks", canvas, {480.0f, 0.0f}, {900.0f, 900.0f});
    ui_kit::label(engine, "Heading", panel, {0.0f, TOP_ROW_Y + 70.0f}, {800.0f, 60.0f},
                  stored ? "Peaks (stored) and thresholds" : "Peaks (live) and thresholds", 40,
                  ui_kit::paper());
    auto& visualizer = panel.addComponent<PeakVisualizer>();
    for (int b = 0; b < SpectrumExtractor::NUM_BANDS; ++b) {
        auto& element =
            ui_kit::box(engine, "Peak" + std::to_string(b), panel, {-380.0f, rowY(b)}, {30.0f, 30.0f});
        ui_kit::picture(element, ui_kit::gold(), "");
        visualizer.elements.emplace_back(&element);
        visualizer.thresholds.emplace_back(
            &bar(engine, panel, "Threshold" + std::to_string(b), {40.0f, rowY(b)}, ui_kit::gold()));
    }
    return Ref<PeakVisualizer>(&visualizer);
}

Ref<NoteVisualizer> noteMarker(platform::Engine& engine, SceneObject& canvas) {
    auto& marker = ui_kit::box(engine, "NoteMarker", canvas, {0.0f, -470.0f}, {36.0f, 36.0f});
    ui_kit::picture(marker, ui_kit::paper(), "");
    auto& visualizer = marker.addComponent<NoteVisualizer>();
    visualizer.note = Ref<SceneObject>(&marker);
    return Ref<NoteVisualizer>(&visualizer);
}

// The thresholds shown and used live: the stored peak asset's, or the defaults.
std::shared_ptr<const SO_Peaks> thresholdsOf(const platform::Result<std::shared_ptr<SO_Peaks>>& stored) {
    if (stored && (*stored)->peaks.size() == SpectrumExtractor::NUM_BANDS)
        return *stored;
    auto defaults = std::make_shared<SO_Peaks>();
    auto bands = std::make_shared<SO_Bands>();
    bands->bands.resize(SpectrumExtractor::NUM_BANDS);
    defaults->Init(bands);
    return defaults;
}

void buildAnalysis(platform::Engine& engine, const AnalysisSceneRequest& request, const Song& song) {
    const AnalysisAssetFiles files(request.folder);
    auto stored = files.LoadPeaks(OfflineAnalysis::PeaksName(song.name));
    auto storedNotes = files.LoadNotes(OfflineAnalysis::NotesName(song.name));

    auto& canvas = ui_kit::canvas(engine, "AnalysisCanvas", 0);
    ui_kit::picture(ui_kit::fill(engine, "Background", canvas), ui_kit::ink(), "");
    ui_kit::label(engine, "Title", canvas, {0.0f, 480.0f}, {1800.0f, 70.0f}, "Analysis of " + song.name, 48,
                  ui_kit::paper())
        .bold = true;
    auto& status =
        ui_kit::label(engine, "Status", canvas, {0.0f, -400.0f}, {1800.0f, 110.0f}, "", 32, ui_kit::paper());

    auto& player = songPlayer(engine, song);
    const Ref<platform::AudioSource> music(&player);

    auto& director = engine.createObject("AnalysisDirector").addComponent<AnalysisDirector>();
    director.song = music;
    director.songName = song.name;
    director.settings = request.settings;
    director.files.emplace(request.folder);
    director.storedNotes = storedNotes ? *storedNotes : nullptr;
    director.marker = noteMarker(engine, canvas);
    director.status = Ref<platform::Text>(&status);
    director.onFinished = request.onFinished;

    auto& recorder = engine.createObject("MasterBandsGenerator").addComponent<MasterBandsGenerator>();
    recorder.audioSource = music;
    recorder.visualizer = spectrumPanel(engine, canvas);
    recorder.smooth = request.settings.smooth;
    recorder.outputFile = std::make_shared<SO_Bands>();
    recorder.outputFile->name = OfflineAnalysis::BandsName(song.name);
    recorder.onRecorded = [target = Ref<AnalysisDirector>(&director)](SO_Bands& bands) {
        if (AnalysisDirector* d = target.get())
            d->Finish(bands);
    };

    auto& peaks = engine.createObject("MasterPeaksVisualizer").addComponent<MasterPeaksVisualizer>();
    peaks.audioSource = music;
    peaks.inputFile = thresholdsOf(stored);
    peaks.realTime = !stored;
    peaks.visualizer = peakPanel(engine, canvas, !peaks.realTime);
}

// A plain square picture, tinted by its sprite.
std::shared_ptr<const platform::Picture> square() {
    auto picture = std::make_shared<platform::Picture>();
    picture->width = picture->height = 40;
    picture->pixels.assign(40 * 40 * 4, 255);
    picture->name = "square";
    return picture;
}

constexpr float MARKER_TOP = 5.0f;
constexpr float CATCHER_Y = -3.5f;

void buildDemo(platform::Engine& engine, const Song& song, std::shared_ptr<const SO_Notes> notes,
               const std::function<void()>& onFinished) {
    auto& camera = engine.createObject("Main Camera").addComponent<platform::Camera>();
    camera.orthographicSize = 5.0f;
    camera.backgroundColor = ui_kit::ink();
    const auto picture = square();

    auto& catcher = engine.createObject("Catcher");
    catcher.tag = "player";
    catcher.setPosition({0.0f, CATCHER_Y, 0.0f});
    catcher.setLocalScale({12.0f, 0.5f, 1.0f});
    auto& catcherSprite = catcher.addComponent<platform::SpriteRenderer>();
    catcherSprite.picture = picture;
    catcherSprite.color = ui_kit::accent();
    catcher.addComponent<platform::BoxCollider2D>().size = {0.4f, 0.4f};

    auto& pool = engine.createObject("PoolObject").addComponent<PoolObject>();
    pool.nodeToPool = {"Marker", [picture](platform::Engine&, SceneObject& root) {
                           auto& sprite = root.addComponent<platform::SpriteRenderer>();
                           sprite.picture = picture;
                           sprite.color = ui_kit::gold();
                           sprite.sortingOrder = 1;
                           root.addComponent<platform::BoxCollider2D>().size = {0.4f, 0.4f};
                           root.addComponent<Node>();
                       }};

    auto& player = songPlayer(engine, song);
    auto& demo = engine.createObject("GamePlayManager").addComponent<GamePlayManager>();
    demo.audioSource = Ref<platform::AudioSource>(&player);
    demo.inputFile = notes;
    demo.highByTime = MARKER_TOP;
    // A marker meets the catcher one second (60 frames) after it appears: on its note.
    demo.speed = (MARKER_TOP - CATCHER_Y) / (60.0f * GamePlayManager::LEAD_SECONDS);
    // The demo is over once its song has played to the end.
    engine.onPhase(platform::FramePhase::Completions,
                   [music = Ref<platform::AudioSource>(&player), onFinished, told = false]() mutable {
                       const platform::AudioSource* song = music.get();
                       if (told || !song || song->isPlaying() || song->time() <= 0.0f)
                           return;
                       told = true;
                       if (onFinished)
                           onFinished();
                   });

    auto& canvas = ui_kit::canvas(engine, "DemoCanvas", 0);
    ui_kit::label(engine, "Title", canvas, {0.0f, 480.0f}, {1800.0f, 70.0f},
                  "Demo of " + song.name + ": " + std::to_string(notes->notes.size()) + " notes at " +
                      std::to_string(notes->bpm) + " bpm",
                  44, ui_kit::paper());
}

} // namespace

platform::Status registerAnalysisScene(platform::Engine& engine, AnalysisSceneRequest request) {
    auto song = loadSong(engine, request.song);
    if (!song)
        return platform::Error{song.error()};
    engine.scenes().registerScene(
        ANALYSIS_SCENE, [request = std::move(request), song = std::move(*song)](platform::Engine& e) {
            buildAnalysis(e, request, song);
        });
    return {};
}

platform::Status registerAnalysisDemoScene(platform::Engine& engine, AnalysisSceneRequest request) {
    auto song = loadSong(engine, request.song);
    if (!song)
        return platform::Error{song.error()};
    auto notes = AnalysisAssetFiles(request.folder).LoadNotes(OfflineAnalysis::NotesName(song->name));
    if (!notes)
        return platform::Error{"no stored notes for " + song->name +
                               " (analyse it first with singoff --analyse " + request.song +
                               "): " + notes.error()};
    engine.scenes().registerScene(ANALYSIS_DEMO_SCENE,
                                  [song = std::move(*song), notes = std::shared_ptr<const SO_Notes>(*notes),
                                   onFinished = std::move(request.onFinished)](platform::Engine& e) {
                                      buildDemo(e, song, notes, onFinished);
                                  });
    return {};
}

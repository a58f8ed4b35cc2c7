/*
 * Builds two scenes around one song: an analysis screen with live band, peak and note displays,
 * and a demo that drops markers on stored notes. The register functions at the end do the work
 * that can fail, decoding the song and, for the demo, loading its notes, and report errors before
 * any scene is registered. The registered callbacks own that data and hand it to buildAnalysis or
 * buildDemo whenever the scene is built. In each scene a single audio source is the shared clock:
 * the components that follow the song all hold a reference to the same player.
 */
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

#include <cmath>
#include <filesystem>
#include <memory>

using platform::Ref;
using platform::SceneObject;
using platform::Vec2;

namespace {

// Layout sizes are in canvas units. Both panels share ROW and TOP_ROW_Y, so a band's spectrum bar
// and its peak lamp sit at the same height.
constexpr float ROW = 58.0f;
constexpr float BAR_WIDTH = 560.0f;
constexpr float BAR_HEIGHT = 34.0f;
constexpr float THRESHOLD_WIDTH = 440.0f;
constexpr float THRESHOLD_HEIGHT = 14.0f;
constexpr float TOP_ROW_Y = 300.0f;
constexpr float PANEL_X = 500.0f;

// The song's audio and the name its assets go by.
struct Song {
    std::string name;
    std::shared_ptr<const platform::AudioClip> clip;
};

platform::Result<Song> loadSong(platform::Engine& engine, const std::string& song) {
    // The argument may be a file path or a bare song name: "tune" is looked up as Music/tune.ogg
    // in the data folder unless a regular file of that name exists.
    const std::string path =
        std::filesystem::is_regular_file(song) ? song : engine.dataPath("Music/" + song + ".ogg");
    // Decoded at the mixer's own rate, the same rate that bandRange uses to label the bands.
    auto clip = platform::decodeAudioFile(path, engine.audio().sampleRate());
    if (!clip)
        return platform::Error{clip.error()};
    // A clip the analysis can't use is turned down here, so the scene builders only get songs that
    // passed the check.
    if (platform::Status usable = OfflineAnalysis::Check(**clip, path); !usable)
        return platform::Error{usable.error()};
    // The stem drops folder and extension, so a path ending in tune.ogg and the plain name "tune"
    // both lead to the same stored assets.
    return Song{std::filesystem::path(path).stem().string(), std::move(*clip)};
}

// Only creates the source and gives it the clip; playback isn't started here. The clip is shared,
// not copied, so rebuilding a scene doesn't decode the song again.
platform::AudioSource& songPlayer(platform::Engine& engine, const Song& song) {
    auto& player = engine.createObject("Song").addComponent<platform::AudioSource>();
    player.clip = song.clip;
    return player;
}

// A bar whose fill follows the slider's value.
platform::Slider& bar(platform::Engine& engine, SceneObject& parent, const std::string& name, Vec2 position,
                      Vec2 size, platform::Color color) {
    auto& frame = ui_kit::box(engine, name, parent, position, size);
    ui_kit::picture(frame, ui_kit::dim(), "");
    auto& fill = ui_kit::fill(engine, "Fill", frame);
    // The fill lies over the frame, so it is kept from taking touches itself.
    ui_kit::picture(fill, color, "").raycastTarget = false;
    auto& slider = frame.addComponent<platform::Slider>();
    // The fill must be linked before setValue below, so that the starting 0 has a rectangle to act
    // on.
    slider.fillRect = Ref<platform::RectTransform>(fill.getComponent<platform::RectTransform>());
    slider.setValue(0.0f);
    return slider;
}

// Band 0 is the top row and each further band lies 58 units lower: band 3 is at 300 - 3 * 58 =
// 126.
float rowY(int band) {
    return TOP_ROW_Y - static_cast<float>(band) * ROW;
}

// Bass bands warm, treble bands cool, so a glance tells which end of the spectrum moves.
platform::Color bandColor(int band) {
    const platform::Color low = ui_kit::accent();
    const platform::Color high = platform::Color::fromHex("#3fd2ff");
    // Runs from 0 at the first band to exactly 1 at the last, hence the division by one less than
    // the band count. The casts keep it from being an integer division, which would give 0 for
    // every band but the last.
    const float t = static_cast<float>(band) / static_cast<float>(SpectrumExtractor::NUM_BANDS - 1);
    return {low.r + (high.r - low.r) * t, low.g + (high.g - low.g) * t, low.b + (high.b - low.b) * t, 1.0f};
}

// Shortens a frequency for a narrow caption: 440 gives "440", 1234 gives "1.2k" and 12345 gives
// "12k". The single decimal is built from whole tenths, as std::to_string on a double would print
// six decimals.
std::string hertz(double frequency) {
    if (frequency < 1000.0)
        return std::to_string(static_cast<int>(std::lround(frequency)));
    const double kilo = frequency / 1000.0;
    const int tenths = static_cast<int>(std::lround(kilo * 10.0));
    return kilo < 10.0 ? std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "k"
                       : std::to_string(static_cast<int>(std::lround(kilo))) + "k";
}

// The band's frequencies as the mixer's spectrum lays its bins out (bin k at k * rate / 2048 Hz).
std::string bandRange(int band, int sampleRate) {
    const auto table = SpectrumExtractor::BandTable();
    // Hertz per bin. At 48000 Hz and 2048 this is 23.4375, so a band from bin 4 to bin 8 reads
    // "94-188 Hz".
    const double width = static_cast<double>(sampleRate) / (2.0 * SpectrumExtractor::NUM_SAMPLES);
    const int lo = table[static_cast<std::size_t>(band)];
    // A band's upper edge is the next table entry, so the table needs one more entry than there
    // are bands, and band must stay below NUM_BANDS.
    const int hi = table[static_cast<std::size_t>(band + 1)];
    // A band that covers a single bin shows one frequency instead of a range with equal ends.
    if (lo == hi)
        return hertz(lo * width) + " Hz";
    return hertz(lo * width) + "-" + hertz(hi * width) + " Hz";
}

platform::Text& caption(platform::Engine& engine, const std::string& name, SceneObject& parent, Vec2 position,
                        Vec2 size, const std::string& text, int fontSize, platform::TextAlignment alignment) {
    auto& label = ui_kit::label(engine, name, parent, position, size, text, fontSize, ui_kit::paper());
    label.alignment = alignment;
    return label;
}

// Builds one caption and one slider per band. The panel owns the visualizer, and the returned Ref
// is what the recorder uses to reach it.
Ref<SpectrumVisualizer> spectrumPanel(platform::Engine& engine, SceneObject& canvas) {
    auto& panel = ui_kit::box(engine, "Spectrum", canvas, {-PANEL_X, 0.0f}, {860.0f, 860.0f});
    ui_kit::label(engine, "Heading", panel, {0.0f, TOP_ROW_Y + 70.0f}, {800.0f, 56.0f}, "Band energies", 38,
                  ui_kit::paper())
        .bold = true;
    auto& visualizer = panel.addComponent<SpectrumVisualizer>();
    const int rate = engine.audio().sampleRate();
    for (int b = 0; b < SpectrumExtractor::NUM_BANDS; ++b) {
        caption(engine, "Band" + std::to_string(b), panel, {-300.0f, rowY(b)}, {200.0f, BAR_HEIGHT},
                bandRange(b, rate), 24, platform::TextAlignment::MiddleRight);
        // The sliders are matched to bands by their place in this list, so they must be added in
        // band order.
        visualizer.sliders.emplace_back(&bar(engine, panel, "Slider" + std::to_string(b), {100.0f, rowY(b)},
                                             {BAR_WIDTH, BAR_HEIGHT}, bandColor(b)));
    }
    return Ref<SpectrumVisualizer>(&visualizer);
}

// Rounds to hundredths first and then splits, so a carry reaches the whole part: 1.999 gives 200
// and prints "2.00". The fraction is padded because 0.05 leaves only "5", which would otherwise
// print as "0.5". Meant for values of zero or more.
std::string twoDecimals(float value) {
    const int hundredths = static_cast<int>(std::lround(value * 100.0f));
    const std::string fraction = std::to_string(hundredths % 100);
    return std::to_string(hundredths / 100) + "." + (fraction.size() < 2 ? "0" : "") + fraction;
}

// Builds a lamp, a threshold bar and a value caption per band. The captions are written once from
// the thresholds passed in and aren't touched again here; the lamps and bars are handed to the
// visualizer.
Ref<PeakVisualizer> peakPanel(platform::Engine& engine, SceneObject& canvas, const SO_Peaks& thresholds,
                              bool stored) {
    auto& panel = ui_kit::box(engine, "Peaks", canvas, {PANEL_X, 0.0f}, {860.0f, 860.0f});
    ui_kit::label(engine, "Heading", panel, {0.0f, TOP_ROW_Y + 70.0f}, {800.0f, 56.0f},
                  stored ? "Stored peaks and thresholds" : "Live peaks and thresholds", 38, ui_kit::paper())
        .bold = true;
    auto& visualizer = panel.addComponent<PeakVisualizer>();
    for (int b = 0; b < SpectrumExtractor::NUM_BANDS; ++b) {
        // The lamp swells well out of its socket for the frame of a peak.
        auto& socket =
            ui_kit::box(engine, "Socket" + std::to_string(b), panel, {-330.0f, rowY(b)}, {34.0f, 34.0f});
        ui_kit::picture(socket, ui_kit::dim(), "");
        auto& element =
            ui_kit::box(engine, "Peak" + std::to_string(b), panel, {-330.0f, rowY(b)}, {30.0f, 30.0f});
        ui_kit::picture(element, bandColor(b), "");
        // Elements and thresholds are parallel lists indexed by band, so each pass must add
        // exactly one to both.
        visualizer.elements.emplace_back(&element);
        visualizer.thresholds.emplace_back(&bar(engine, panel, "Threshold" + std::to_string(b),
                                                {-40.0f, rowY(b)}, {THRESHOLD_WIDTH, THRESHOLD_HEIGHT},
                                                ui_kit::gold()));
        const auto band = static_cast<std::size_t>(b);
        // The sizes are checked first, so lists shorter than the band count don't get read past
        // their end; a missing band counts as disabled with a value of 0.
        const bool enabled = band < thresholds.enables.size() && thresholds.enables[band];
        const float value = band < thresholds.minPeakValues.size() ? thresholds.minPeakValues[band] : 0.0f;
        // Stored thresholds show their number even for a disabled band. Live ones show "off"
        // there: a disabled band at 0.25 reads "0.25" when stored and "off" when live.
        caption(engine, "Value" + std::to_string(b), panel, {280.0f, rowY(b)}, {140.0f, BAR_HEIGHT},
                enabled || stored ? twoDecimals(value) : "off", 24, platform::TextAlignment::MiddleLeft);
    }
    return Ref<PeakVisualizer>(&visualizer);
}

Ref<NoteVisualizer> noteMarker(platform::Engine& engine, SceneObject& canvas) {
    caption(engine, "NoteHeading", canvas, {0.0f, 50.0f}, {240.0f, 40.0f}, "Note", 30,
            platform::TextAlignment::MiddleCenter)
        .bold = true;
    auto& socket = ui_kit::box(engine, "NoteSocket", canvas, {0.0f, -40.0f}, {110.0f, 110.0f});
    ui_kit::picture(socket, ui_kit::dim(), "");
    auto& marker = ui_kit::box(engine, "NoteMarker", canvas, {0.0f, -40.0f}, {30.0f, 30.0f});
    ui_kit::picture(marker, ui_kit::paper(), "");
    auto& visualizer = marker.addComponent<NoteVisualizer>();
    // The visualizer sits on the very object it is given as its note. The wider socket behind it
    // is a separate object, so changes to the marker leave the socket as it is.
    visualizer.note = Ref<SceneObject>(&marker);
    return Ref<NoteVisualizer>(&visualizer);
}

// The thresholds shown and used live: the stored peak asset's, or the defaults.
std::shared_ptr<const SO_Peaks> thresholdsOf(const platform::Result<std::shared_ptr<SO_Peaks>>& stored) {
    // The status is tested before the pointer is followed. An asset with a different number of
    // bands is passed over too, since the panel shows one row for each of NUM_BANDS.
    if (stored && (*stored)->peaks.size() == SpectrumExtractor::NUM_BANDS)
        return *stored;
    auto defaults = std::make_shared<SO_Peaks>();
    auto bands = std::make_shared<SO_Bands>();
    // Init gets a band asset with the right number of bands but no recorded data, enough to set up
    // defaults before anything has been analysed.
    bands->bands.resize(SpectrumExtractor::NUM_BANDS);
    defaults->Init(bands);
    return defaults;
}

// Wires the recorder, the director and the peak display to one player. Stored peaks and notes are
// optional: a failed load is no error here, as a song may not have been analysed yet.
void buildAnalysis(platform::Engine& engine, const AnalysisSceneRequest& request, const Song& song) {
    const AnalysisAssetFiles files(request.folder);
    auto stored = files.LoadPeaks(OfflineAnalysis::PeaksName(song.name));
    auto storedNotes = files.LoadNotes(OfflineAnalysis::NotesName(song.name));

    auto& canvas = ui_kit::canvas(engine, "AnalysisCanvas", 0);
    // The background is the canvas's first child, so the elements added after it are drawn on top.
    ui_kit::picture(ui_kit::fill(engine, "Background", canvas), ui_kit::ink(), "");
    ui_kit::label(engine, "Title", canvas, {0.0f, 478.0f}, {1800.0f, 70.0f}, "Analysis of " + song.name, 52,
                  ui_kit::paper())
        .bold = true;
    ui_kit::label(engine, "Settings", canvas, {0.0f, 428.0f}, {1800.0f, 40.0f},
                  "bands at 60 frames per second  |  notes at " + std::to_string(request.settings.bpm) +
                      " bpm from band " + std::to_string(request.settings.baseBand) +
                      (request.settings.fillTheGap ? ", gaps filled" : "") +
                      (request.settings.smooth ? "  |  smoothed falls" : ""),
                  26, ui_kit::paper().withAlpha(0.7f));
    auto& status =
        ui_kit::label(engine, "Status", canvas, {0.0f, -410.0f}, {1800.0f, 90.0f}, "", 30, ui_kit::paper());
    auto& progress = bar(engine, canvas, "Progress", {0.0f, -470.0f}, {1500.0f, 12.0f}, ui_kit::accent());

    auto& player = songPlayer(engine, song);
    const Ref<platform::AudioSource> music(&player);

    // The director is made before the recorder, whose callback needs a reference to it.
    auto& director = engine.createObject("AnalysisDirector").addComponent<AnalysisDirector>();
    director.song = music;
    director.songName = song.name;
    director.settings = request.settings;
    director.files.emplace(request.folder);
    // Null when no notes could be loaded for this song.
    director.storedNotes = storedNotes ? *storedNotes : nullptr;
    director.marker = noteMarker(engine, canvas);
    director.status = Ref<platform::Text>(&status);
    director.progress = Ref<platform::Slider>(&progress);
    director.onFinished = request.onFinished;

    auto& recorder = engine.createObject("MasterBandsGenerator").addComponent<MasterBandsGenerator>();
    recorder.audioSource = music;
    recorder.visualizer = spectrumPanel(engine, canvas);
    recorder.smooth = request.settings.smooth;
    recorder.outputFile = std::make_shared<SO_Bands>();
    recorder.outputFile->name = OfflineAnalysis::BandsName(song.name);
    // The callback holds a Ref and tests it, so a recording that ends after the director is gone
    // does nothing.
    recorder.onRecorded = [target = Ref<AnalysisDirector>(&director)](SO_Bands& bands) {
        if (AnalysisDirector* d = target.get())
            d->Finish(bands);
    };

    auto& peaks = engine.createObject("MasterPeaksVisualizer").addComponent<MasterPeaksVisualizer>();
    peaks.audioSource = music;
    peaks.inputFile = thresholdsOf(stored);
    peaks.realTime = !stored;
    // The panel reads the thresholds while it is being built, so inputFile has to be set first.
    peaks.visualizer = peakPanel(engine, canvas, *peaks.inputFile, !peaks.realTime);
}

// A plain square picture, tinted by its sprite.
std::shared_ptr<const platform::Picture> square() {
    auto picture = std::make_shared<platform::Picture>();
    picture->width = picture->height = 40;
    // Four bytes per pixel, all 255, make opaque white, so a sprite's tint comes out as the exact
    // colour chosen.
    picture->pixels.assign(40 * 40 * 4, 255);
    picture->name = "square";
    return picture;
}

// Markers fall from MARKER_TOP to CATCHER_Y, a distance of 8.5 units. The speed below is derived
// from both, so moving either end keeps the arrival time. With a lead of one second that is 8.5 /
// 60, about 0.142 units a frame.
constexpr float MARKER_TOP = 5.0f;
constexpr float CATCHER_Y = -3.5f;
// The lanes fade in below the title; markers enter from above the screen's top.
constexpr float LANE_TOP = 3.6f;

// Builds the world (camera, catcher, marker pool and lanes), then the player and its manager, and
// last the canvas and the per-frame status callback. The notes must not be null, as their count
// and tempo go straight into the caption.
void buildDemo(platform::Engine& engine, const Song& song, std::shared_ptr<const SO_Notes> notes,
               const std::function<void()>& onFinished) {
    auto& camera = engine.createObject("Main Camera").addComponent<platform::Camera>();
    camera.orthographicSize = 5.0f;
    camera.backgroundColor = ui_kit::ink();
    const auto picture = square();

    auto& catcher = engine.createObject("Catcher");
    catcher.tag = "player";
    catcher.setPosition({0.0f, CATCHER_Y, 0.0f});
    // The square is taken to be 0.4 units wide, as in the lane scaling below, so this makes a bar
    // 4.8 units wide and 0.2 high.
    catcher.setLocalScale({12.0f, 0.5f, 1.0f});
    auto& catcherSprite = catcher.addComponent<platform::SpriteRenderer>();
    catcherSprite.picture = picture;
    catcherSprite.color = ui_kit::accent();
    catcher.addComponent<platform::BoxCollider2D>().size = {0.4f, 0.4f};

    auto& pool = engine.createObject("PoolObject").addComponent<PoolObject>();
    // The recipe for one pooled marker. It captures the picture by shared pointer, because it can
    // run after buildDemo has returned.
    pool.nodeToPool = {"Marker", [picture](platform::Engine&, SceneObject& root) {
                           auto& sprite = root.addComponent<platform::SpriteRenderer>();
                           sprite.picture = picture;
                           sprite.color = ui_kit::gold();
                           sprite.sortingOrder = 1;
                           root.addComponent<platform::BoxCollider2D>().size = {0.4f, 0.4f};
                           root.addComponent<Node>();
                       }};

    // Each column is a faint lane down to a pad on the catcher, where its markers land.
    for (int column = 0; column < 3; ++column) {
        // Lane and pad take their x from the manager's own column positions, so they can't drift
        // from the columns it defines.
        const float x = GamePlayManager::ColumnOf(column);
        auto& lane = engine.createObject("Lane" + std::to_string(column));
        // Centred between its ends and stretched from the 0.4-unit square: 7.1 / 0.4 = 17.75 times
        // the height, centred at y 0.05, covers -3.5 to 3.6.
        lane.setPosition({x, (LANE_TOP + CATCHER_Y) / 2.0f, 0.0f});
        lane.setLocalScale({1.5f, (LANE_TOP - CATCHER_Y) / 0.4f, 1.0f});
        auto& laneSprite = lane.addComponent<platform::SpriteRenderer>();
        laneSprite.picture = picture;
        laneSprite.color = ui_kit::paper().withAlpha(0.05f);
        // Below the pads and markers, which both use order 1.
        laneSprite.sortingOrder = -1;
        auto& pad = engine.createObject("Pad" + std::to_string(column));
        pad.setPosition({x, CATCHER_Y, 0.0f});
        pad.setLocalScale({1.5f, 1.0f, 1.0f});
        auto& padSprite = pad.addComponent<platform::SpriteRenderer>();
        padSprite.picture = picture;
        padSprite.color = ui_kit::paper().withAlpha(0.35f);
        padSprite.sortingOrder = 1;
    }

    auto& player = songPlayer(engine, song);
    auto& demo = engine.createObject("GamePlayManager").addComponent<GamePlayManager>();
    demo.audioSource = Ref<platform::AudioSource>(&player);
    demo.inputFile = notes;
    demo.highByTime = MARKER_TOP;
    // A marker meets the catcher one second (60 frames) after it appears: on its note.
    demo.speed = (MARKER_TOP - CATCHER_Y) / (60.0f * GamePlayManager::LEAD_SECONDS);

    auto& canvas = ui_kit::canvas(engine, "DemoCanvas", 0);
    ui_kit::label(engine, "Title", canvas, {0.0f, 478.0f}, {1800.0f, 70.0f}, "Demo of " + song.name, 52,
                  ui_kit::paper())
        .bold = true;
    ui_kit::label(engine, "Settings", canvas, {0.0f, 428.0f}, {1800.0f, 40.0f},
                  std::to_string(notes->notes.size()) + " stored notes at " + std::to_string(notes->bpm) +
                      " bpm  |  each marker lands on its note",
                  26, ui_kit::paper().withAlpha(0.7f));
    auto& status =
        ui_kit::label(engine, "Status", canvas, {0.0f, -470.0f}, {1800.0f, 50.0f}, "", 30, ui_kit::paper());

    // The status line follows the song; the demo is over once its song has played to the end.
    engine.onPhase(platform::FramePhase::Completions,
                   [music = Ref<platform::AudioSource>(&player), manager = Ref<GamePlayManager>(&demo),
                    label = Ref<platform::Text>(&status), onFinished, told = false]() mutable {
                       const platform::AudioSource* song = music.get();
                       // The callback belongs to the engine, not to the scene's objects, so it
                       // must cope with a player that no longer exists.
                       if (!song)
                           return;
                       if (platform::Text* text = label.get(); text && song->clip) {
                           const auto clock = [](float seconds) {
                               // Cuts off the fraction instead of rounding, so a second shows only
                               // once it has passed: 65.9 gives "1:05".
                               const int whole = static_cast<int>(seconds);
                               const std::string secs = std::to_string(whole % 60);
                               return std::to_string(whole / 60) + ":" + (secs.size() < 2 ? "0" : "") + secs;
                           };
                           const int dropped = manager ? manager->cursor.countShowNotes : 0;
                           text->text = clock(song->time()) + " / " + clock(song->clip->length()) + "  |  " +
                                        std::to_string(dropped) + " markers dropped";
                       }
                       // A song that hasn't started isn't playing either, but its time is still 0;
                       // without that test the demo would end on its first frame. The flag keeps
                       // later frames from reporting the end again.
                       if (told || song->isPlaying() || song->time() <= 0.0f)
                           return;
                       // Set before the call, so the end counts as told even if the callback leads
                       // back here.
                       told = true;
                       if (onFinished)
                           onFinished();
                   });
}

} // namespace

// Decodes right away rather than when the scene loads, so a bad song comes back as an error
// status. The callback then keeps its own copy of the request and the song, and passes them on as
// const, so the scene can be built more than once.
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
    // Notes are looked up by the song's stem, while the error message repeats the argument as it
    // was given, so the suggested command can be used unchanged. Unlike the analysis scene, the
    // demo can't do without them.
    auto notes = AnalysisAssetFiles(request.folder).LoadNotes(OfflineAnalysis::NotesName(song->name));
    if (!notes)
        return platform::Error{"no stored notes for " + song->name +
                               " (analyse it first with singoff --analyse " + request.song +
                               "): " + notes.error()};
    // Only onFinished is taken from the request, and it is moved out last, after folder and song
    // have been read.
    engine.scenes().registerScene(ANALYSIS_DEMO_SCENE,
                                  [song = std::move(*song), notes = std::shared_ptr<const SO_Notes>(*notes),
                                   onFinished = std::move(request.onFinished)](platform::Engine& e) {
                                      buildDemo(e, song, notes, onFinished);
                                  });
    return {};
}

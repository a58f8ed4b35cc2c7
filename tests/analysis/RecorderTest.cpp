/*
 * Steps an engine frame by frame while a clip plays and checks what the analysis components make
 * of it: a live recording against the offline one, stored bands read at the playback time, and
 * peak lights driven by the live sound or by stored curves. The tests share a fixture holding the
 * engine and one song object; each sets the clip and wires its components before the first frame,
 * since that is when playback gets going.
 */
#include "BurstClip.h"
#include "LogLines.h"
#include "analysis/ConstantKey.h"
#include "analysis/MasterBandsGenerator.h"
#include "analysis/MasterPeaksVisualizer.h"
#include "analysis/MasterSOBandsVisualizer.h"
#include "analysis/OfflineAnalysis.h"
#include "platform/engine/Engine.h"
#include "platform/render/Presentation.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace {
// Starts its player when it starts, as the analysis scene's song does.
struct PlayOnStart : platform::Component {
    platform::Ref<platform::AudioSource> player;
    void start() override { player->play(); }
};

// GoogleTest builds a new fixture for each test, so no engine, clock or scene object carries over
// from one test to the next.
struct Stage : ::testing::Test {
    platform::Engine engine;
    platform::AudioSource* music = nullptr;

    void SetUp() override {
        platform::installPresentation(engine);
        auto& song = engine.createObject("Song");
        music = &song.addComponent<platform::AudioSource>();
        song.addComponent<PlayOnStart>().player = platform::Ref<platform::AudioSource>(music);
    }

    // Makes one slider per band, twelve in all, each on its own scene object in this fixture's
    // engine.
    std::vector<platform::Ref<platform::Slider>> sliders() {
        std::vector<platform::Ref<platform::Slider>> made;
        for (int i = 0; i < 12; ++i)
            made.emplace_back(
                &engine.createObject("Slider" + std::to_string(i)).addComponent<platform::Slider>());
        return made;
    }

    // Frame 0 runs unconditionally because the player is not playing until PlayOnStart has started
    // it. The cap of 1800 frames, 30 s at 60 frames a second, ends the loop even if the player
    // never stops. The extra frame afterwards lets the components update once more with the player
    // finished.
    void playToTheEnd() {
        for (int frame = 0; frame < 60 * 30 && (frame == 0 || music->isPlaying()); ++frame)
            engine.frame();
        engine.frame();
    }
};
} // namespace

TEST_F(Stage, ARecordingWhileTheSongPlaysEqualsTheOfflineAnalysisKeyByKey) {
    const auto clip = burstClip(2.5f, {0.4f, 1.1f, 1.9f});
    music->clip = clip;
    auto& recorder = engine.createObject("Recorder").addComponent<MasterBandsGenerator>();
    recorder.audioSource = platform::Ref<platform::AudioSource>(music);
    recorder.outputFile = std::make_shared<SO_Bands>();
    auto& shown = engine.createObject("Spectrum").addComponent<SpectrumVisualizer>();
    shown.sliders = sliders();
    recorder.visualizer = platform::Ref<SpectrumVisualizer>(&shown);
    int recorded = 0;
    recorder.onRecorded = [&](SO_Bands&) { ++recorded; };
    // Set to something other than 60, so that the 60 expected after the run shows the rate was
    // changed during it.
    engine.time().targetFrameRate = 30;

    recorder.outputFile->name = "bursts_Bands";
    playToTheEnd();
    EXPECT_EQ(engine.time().targetFrameRate, 60);
    EXPECT_EQ(recorded, 1);
    {
        // Every frame after the end saves again; only new keys make a full save.
        LogLines log;
        for (int frame = 0; frame < 3; ++frame)
            engine.frame();
        EXPECT_EQ(LogLines::lines(), std::vector<std::string>(3, "SAVED 'bursts_Bands'"));
        EXPECT_EQ(recorded, 1);
    }

    const auto offline = OfflineAnalysis::RecordBands(clip, "bursts", false);
    const SO_Bands& live = *recorder.outputFile;
    EXPECT_EQ(live.audioSourceName, "bursts");
    ASSERT_EQ(live.bands.size(), offline->bands.size());
    for (std::size_t b = 0; b < live.bands.size(); ++b) {
        ASSERT_EQ(live.bands[b].length(), offline->bands[b].length()) << "band " << b;
        for (int k = 0; k < live.bands[b].length(); ++k) {
            // Key times must match exactly, since both recordings are meant to sample the same
            // frames; only the values get a small tolerance.
            ASSERT_EQ(live.bands[b][k].time, offline->bands[b][k].time) << "band " << b << " key " << k;
            ASSERT_NEAR(live.bands[b][k].value, offline->bands[b][k].value, 1e-4f)
                << "band " << b << " key " << k;
        }
    }
    // The sliders show the last sample scaled by maxValue.
    EXPECT_FLOAT_EQ(shown.sliders[6]->value(), std::min(1.0f, live.bands[6].keys().back().value / 0.4f));
}

TEST_F(Stage, StoredBandsAreShownAtThePlaybackTime) {
    // The clip has no bursts, so the level expected in band 3 has to come from the stored curve
    // and not from the sound.
    music->clip = burstClip(2.0f, {});
    auto stored = std::make_shared<SO_Bands>();
    stored->Init("x", 2.0f, 12, false);
    // Band 3 gets the keys 0, 0.1 and 0.2 at 0, 1 and 2 s, a straight line that reads 0.05 at 0.5
    // s.
    for (float t : {0.0f, 1.0f, 2.0f}) {
        std::array<float, 12> values{};
        values[3] = t * 0.1f;
        stored->Add(t, values);
    }
    auto& show = engine.createObject("Bands").addComponent<MasterSOBandsVisualizer>();
    show.audioSource = platform::Ref<platform::AudioSource>(music);
    show.inputFile = stored;
    // The first frame starts the player at 0 and the other 30 advance it by 1/60 s each, which
    // puts it at 0.5 s.
    for (int frame = 0; frame < 31; ++frame)
        engine.frame();
    EXPECT_NEAR(music->time(), 0.5f, 1e-4f);
    EXPECT_NEAR(show.bands[3], stored->bands[3].Evaluate(0.5f), 1e-6f);
    EXPECT_NEAR(show.bands[3], 0.05f, 1e-4f);
}

TEST_F(Stage, ADisabledBandNeverLightsLiveYetShowsItsStoredThreshold) {
    music->clip = burstClip(3.0f, {0.3f, 1.0f, 1.7f, 2.4f});
    auto peaks = std::make_shared<SO_Peaks>();
    peaks->Init(std::make_shared<SO_Bands>());
    peaks->enables.assign(12, true);
    peaks->minPeakValues.assign(12, 0.05f);
    // Band 6 is where the bursts' tone lands, so with the low threshold of the others it would be
    // the likeliest to light. Its threshold of 0.3 differs from their 0.05, so the slider check
    // below can tell that band's own value is shown.
    peaks->enables[6] = false;
    peaks->minPeakValues[6] = 0.3f;
    auto& display = engine.createObject("PeakDisplay").addComponent<PeakVisualizer>();
    for (int i = 0; i < 12; ++i)
        display.elements.emplace_back(&engine.createObject("Element" + std::to_string(i)));
    display.thresholds = sliders();
    auto& live = engine.createObject("Peaks").addComponent<MasterPeaksVisualizer>();
    live.audioSource = platform::Ref<platform::AudioSource>(music);
    live.visualizer = platform::Ref<PeakVisualizer>(&display);
    live.inputFile = peaks;

    std::array<int, 12> lit{};
    // 170 frames cover about 2.8 s: past the last burst at 2.4 s, yet still inside the 3 s clip.
    for (int frame = 0; frame < 170; ++frame) {
        engine.frame();
        // Counts, per band, the frames in which its element stood at the peak scale, so a single
        // lit frame is enough to break the zero expected for band 6.
        for (std::size_t i = 0; i < 12; ++i)
            lit[i] += display.elements[i]->localScale() == PeakVisualizer::SCALE_PEAK ? 1 : 0;
    }
    EXPECT_EQ(lit[6], 0);
    EXPECT_GT(lit[5] + lit[7], 0) << "the bands beside the tone still light";
    EXPECT_FLOAT_EQ(display.thresholds[6]->value(), 0.3f);

    // The same band, stored as peaking, lights from the stored curve.
    live.realTime = false;
    // The other bands get empty curves, which must leave their elements at normal scale. Band 6's
    // only key lies at 0 s, so it has to hold its value up to the current playback time, and it
    // lights although its enable flag is still false.
    peaks->peaks.assign(12, KeyCurve{});
    peaks->peaks[6].AddKey(ConstantKey::NewPeakKey(0.0f));
    engine.frame();
    EXPECT_EQ(display.elements[6]->localScale(), PeakVisualizer::SCALE_PEAK);
    EXPECT_EQ(display.elements[5]->localScale(), PeakVisualizer::SCALE_NORMAL);
}

#include "ComposedMix.h"
#include "PluckClip.h"
#include "analysis/OnsetDetector.h"
#include "analysis/OnsetScore.h"
#include "analysis/TempoEstimator.h"
#include "platform/audio/AudioDecoder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<double> timesOf(const std::vector<Onset>& onsets) {
    std::vector<double> times;
    for (const Onset& onset : onsets)
        times.push_back(onset.time);
    return times;
}

} // namespace

TEST(OnsetScore, MatchesOneToOneWithinTheTolerance) {
    struct Case {
        const char* what;
        std::vector<double> detected, reference;
        int matched;
    } cases[] = {
        {"exact", {1.0, 2.0}, {1.0, 2.0}, 2},
        {"inside the tolerance either side", {0.96, 2.04}, {1.0, 2.0}, 2},
        {"just inside the tolerance", {1.049}, {1.0}, 1},
        {"just outside it", {1.051}, {1.0}, 0},
        {"two detections for one onset count once", {0.99, 1.01}, {1.0}, 1},
        {"one detection for two onsets counts once", {1.0}, {0.98, 1.02}, 1},
        {"a detection taken by the earlier onset leaves the next its own", {0.97, 1.03}, {1.0, 1.06}, 2},
        {"nothing detected", {}, {1.0}, 0},
        {"nothing to find", {1.0}, {}, 0},
    };
    for (const Case& c : cases) {
        const OnsetScore score = ScoreOnsets(c.detected, c.reference, 0.05);
        EXPECT_EQ(score.matched, c.matched) << c.what;
        EXPECT_EQ(score.detected, static_cast<int>(c.detected.size())) << c.what;
        EXPECT_EQ(score.reference, static_cast<int>(c.reference.size())) << c.what;
    }
    const OnsetScore half = ScoreOnsets({1.0, 3.0}, {1.0, 2.0, 4.0, 5.0}, 0.05);
    EXPECT_DOUBLE_EQ(half.precision(), 0.5);
    EXPECT_DOUBLE_EQ(half.recall(), 0.25);
    EXPECT_NEAR(half.fMeasure(), 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(ScoreOnsets({1.01, 2.03}, {1.0, 2.0}, 0.05).meanError, 0.02, 1e-12);
    EXPECT_EQ(ScoreOnsets({}, {}, 0.05).fMeasure(), 0.0);
}

TEST(OnsetDetector, FindsEveryPluckWithinAFewMillisecondsAtAnyRateAndLayout) {
    const std::vector<double> starts = {0.25, 0.5, 0.62, 0.9, 1.3331, 1.5, 2.0017, 2.2, 2.75};
    for (const auto& [rate, channels] : {std::pair{48000, 2}, std::pair{44100, 2}, std::pair{8000, 1}}) {
        const std::vector<double> found =
            timesOf(OnsetDetector::Detect(plucks(rate, channels, 3.2f, starts)));
        ASSERT_EQ(found.size(), starts.size()) << rate << " Hz, " << channels << " channels";
        for (std::size_t i = 0; i < starts.size(); ++i)
            EXPECT_NEAR(found[i], starts[i], 0.006) << "pluck " << i << " at " << rate << " Hz";
    }
}

TEST(OnsetDetector, SilenceAndEmptyClipsHaveNoOnsets) {
    platform::AudioClip silent;
    silent.samples.assign(48000 * 2 * 2, 0.0f);
    EXPECT_TRUE(OnsetDetector::Detect(silent).empty());
    const std::vector<Onset> hum = OnsetDetector::Detect(plucks(48000, 2, 2.0f, {}));
    ASSERT_LE(hum.size(), 1u) << "a steady tone attacks once, where it starts; found " << hum.size()
                              << ", the last at " << (hum.empty() ? 0.0 : hum.back().time);
    if (!hum.empty()) {
        EXPECT_LT(hum[0].time, 0.03);
    }
    EXPECT_TRUE(OnsetDetector::Detect(platform::AudioClip{}).empty());
}

TEST(OnsetDetector, StrongerAttacksScoreHigher) {
    platform::AudioClip clip = plucks(48000, 2, 2.0f, {0.5, 1.2});
    // The second pluck again, at half its level.
    for (std::size_t f = static_cast<std::size_t>(1.2 * 48000) * 2; f < clip.samples.size(); ++f)
        clip.samples[f] *= 0.5f;
    std::vector<Onset> found = OnsetDetector::Detect(clip);
    // The hum under the plucks may count as an attack where it starts.
    std::erase_if(found, [](const Onset& onset) { return onset.time < 0.1; });
    ASSERT_EQ(found.size(), 2u) << found[0].time << " " << found[1].time << " " << found.back().time;
    EXPECT_GT(found[0].strength, found[1].strength);
}

TEST(OnsetDetector, TakesAHissLeadingIntoALouderNoteAsThatNotesStart) {
    // High noise (white noise differenced twice, so it lives in the treble) from `hissAt` until just
    // after a pluck at 1 s: a sung "s" leading into its vowel, or a hat struck before the note.
    struct Case {
        const char* what;
        double hissAt, hissEnd, leadIn;
        float level;
        std::size_t onsets;
    } cases[] = {
        {"a hiss 80 ms before the note", 0.92, 1.02, OnsetSettings{}.leadIn, 0.03f, 1},
        {"the same hiss with lead-ins kept", 0.92, 1.02, 0.0, 0.03f, 2},
        {"a hiss louder than the note, 50 ms before it", 0.95, 1.02, OnsetSettings{}.leadIn, 0.06f, 1},
        {"a hat a sixteenth at 150 bpm before the note", 0.90, 0.94, OnsetSettings{}.leadIn, 0.03f, 2}};
    for (const Case& c : cases) {
        platform::AudioClip clip = plucks(48000, 2, 2.0f, {1.0});
        std::mt19937 random(3);
        std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
        float previous = 0.0f, difference = 0.0f;
        for (auto f = static_cast<std::size_t>(c.hissAt * 48000);
             f < static_cast<std::size_t>(c.hissEnd * 48000); ++f) {
            const float white = noise(random), once = white - previous, twice = once - difference;
            previous = white;
            difference = once;
            const float fadeIn = std::min(1.0f, static_cast<float>(f - c.hissAt * 48000) / 144.0f);
            for (int channel = 0; channel < 2; ++channel)
                clip.samples[f * 2 + static_cast<std::size_t>(channel)] += c.level * fadeIn * twice;
        }
        OnsetSettings settings;
        settings.leadIn = c.leadIn;
        std::vector<Onset> found = OnsetDetector::Detect(clip, settings);
        // The hum under the pluck may count as an attack where it starts.
        std::erase_if(found, [](const Onset& onset) { return onset.time < 0.1; });
        ASSERT_EQ(found.size(), c.onsets) << c.what;
        EXPECT_NEAR(found.back().time, 1.0, 0.006) << c.what;
        if (c.onsets == 2) {
            EXPECT_NEAR(found.front().time, c.hissAt, 0.006) << c.what;
        }
    }
}

// The long window's bands end at about 4.15 kHz. A tone there must pass the
// filter that brings the clip down to the long window's rate, and a tone that
// would fold onto it (the new rate less 4 kHz: a hat's 7 kHz at 44.1 kHz) must
// not, at the rates that leave it little room above the bands as at 48 kHz.
TEST(OnsetDetector, BringsTheClipDownWithoutFoldingTheTrebleOntoTheTopBands) {
    struct Case {
        int rate;
        double toneHz;
        // Whether the tone is inside the bands (it passes) or folds onto 4 kHz (it must not).
        bool inside;
    } cases[] = {
        {48000, 4000.0, true},
        {48000, 8000.0, false},
        {44100, 4000.0, true},
        {44100, 3840.0, true},
        {44100, 11025.0 - 4000.0, false},
        {44100, 11025.0 - 4140.0, false},
        {32000, 4000.0, true},
        {32000, 32000.0 / 3.0 - 4000.0, false},
        {96000, 4000.0, true},
        {96000, 8000.0, false},
    };
    for (const Case& c : cases) {
        const int step = OnsetDetector::LowRateStep(c.rate);
        const double lowRate = static_cast<double>(c.rate) / step;
        std::vector<float> tone(static_cast<std::size_t>(c.rate));
        for (std::size_t n = 0; n < tone.size(); ++n)
            tone[n] = static_cast<float>(std::sin(2.0 * std::numbers::pi * c.toneHz * n / c.rate));
        const std::vector<float> low = OnsetDetector::LowRateSignal(tone, c.rate);
        ASSERT_NEAR(static_cast<double>(low.size()), lowRate, 1.0) << c.rate;
        // The amplitude at the frequency the tone lands on, under a Hann window over the middle
        // (the filter's ends read silence past the clip).
        const double at = c.inside ? c.toneHz : lowRate - c.toneHz;
        const std::size_t from = low.size() / 8, to = low.size() - low.size() / 8;
        double re = 0.0, im = 0.0, weights = 0.0;
        for (std::size_t n = from; n < to; ++n) {
            const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * (n - from) / (to - from));
            const double phase = 2.0 * std::numbers::pi * at * n / lowRate;
            re += w * low[n] * std::cos(phase);
            im += w * low[n] * std::sin(phase);
            weights += w;
        }
        const double decibels = 20.0 * std::log10(2.0 * std::hypot(re, im) / weights);
        std::printf("%6d Hz, tone %7.1f Hz -> %7.1f Hz: %+6.1f dB\n", c.rate, c.toneHz, at, decibels);
        if (c.inside)
            EXPECT_NEAR(decibels, 0.0, 0.1) << c.rate << " Hz, tone " << c.toneHz;
        else
            EXPECT_LT(decibels, -55.0) << c.rate << " Hz, tone " << c.toneHz << " folds onto " << at;
    }
}

// The composer's songs (music and voices played together) against the onsets
// the composer wrote them with, and their tempo against the score's. Prints
// the numbers per song.
TEST(OnsetDetector, FindsTheOnsetsOfTheComposedSongs) {
    const std::filesystem::path truth(SINGOFF_ONSET_TRUTH);
    const std::filesystem::path data(SINGOFF_DATA_DIR);
    if (!std::filesystem::exists(data / "Music"))
        GTEST_SKIP() << "no rendered songs in " << data;
    // The least F-measure at +-50 ms each song keeps, a little under what it measures now. The
    // fast songs' sixteenths masked by what already rings (chip hats and arpeggios under a held
    // square bass, kicks of a blast beat, re-picked bass notes) are what the detector misses most.
    const std::map<std::string, double> floors = {
        {"aurora", 0.96},      {"avalanche", 0.98},    {"backyard-brawl", 0.98}, {"boardwalk", 0.97},
        {"byte-fight", 0.86},  {"curtain-call", 0.98}, {"dust-devil", 0.93},     {"final-boss", 0.85},
        {"high-tide", 0.92},   {"jukebox-jive", 0.96}, {"last-stand", 0.96},     {"lazy-river", 0.96},
        {"milkshake", 0.98},   {"mirage", 0.97},       {"night-market", 0.96},   {"paper-planes", 0.96},
        {"pixel-panic", 0.83}, {"powder-day", 0.92},   {"roller-disco", 0.99},   {"rooftop-rumble", 0.81},
        {"soundcheck", 0.93},  {"spotlight", 0.98},    {"static-shock", 0.98},   {"sunny-side", 0.97},
        {"supernova", 0.98},   {"swamp-stomp", 0.98},  {"thunder-road", 0.86},   {"tumbleweed", 0.96},
        {"tutorial", 0.90}};
    double sum50 = 0.0, sum25 = 0.0;
    int songs = 0, tempoRight = 0;
    for (const auto& entry : std::filesystem::directory_iterator(truth)) {
        const std::string song = entry.path().stem().string();
        const auto composed = composedMix(data, song, 48000);
        ASSERT_TRUE(composed) << song;
        const platform::AudioClip& mix = *composed;
        std::vector<double> known;
        std::ifstream in(entry.path());
        for (double t = 0.0; in >> t;)
            known.push_back(t);
        ASSERT_FALSE(known.empty()) << song;

        const OnsetSettings settings;
        const OnsetAnalysis analysis = OnsetDetector::Analyse(mix, settings);
        const std::vector<double> found = timesOf(analysis.onsets);
        Tempo tempo = TempoEstimator::Estimate(analysis.flux, settings.framesPerSecond);
        TempoEstimator::AlignToOnsets(tempo, analysis.onsets);
        std::ifstream scoreFile(std::filesystem::path(SINGOFF_SOURCE_DIR) / "content" / "scores" /
                                (song + ".json"));
        const double bpm = nlohmann::json::parse(scoreFile).at("bpm").get<double>();
        const double tempoError = (tempo.bpm - bpm) / bpm;
        // The composer's first beat is at 0; how far the found grid's beats fall from the score's.
        const double beat = 60.0 / bpm;
        const double phase = std::fmod(tempo.firstBeat, beat);
        const double phaseError = std::min(phase, beat - phase);
        const OnsetScore at50 = ScoreOnsets(found, known, 0.050);
        const OnsetScore at25 = ScoreOnsets(found, known, 0.025);
        std::printf("%-16s +-50 ms P %.3f R %.3f F %.3f | +-25 ms P %.3f R %.3f F %.3f | %d known, %d found, "
                    "mean error %+.1f ms | tempo %.2f of %.0f bpm (%+.2f%%), beats %.0f ms off the score's\n",
                    song.c_str(), at50.precision(), at50.recall(), at50.fMeasure(), at25.precision(),
                    at25.recall(), at25.fMeasure(), at50.reference, at50.detected, at50.meanError * 1000.0,
                    tempo.bpm, bpm, tempoError * 100.0, phaseError * 1000.0);
        if (std::abs(tempoError) < 0.001) {
            ++tempoRight;
            EXPECT_LT(phaseError, 0.02) << song << ": the beats are off the score's";
        }
        const auto floor = floors.find(song);
        EXPECT_GE(at50.fMeasure(), floor != floors.end() ? floor->second : 0.9) << song;
        sum50 += at50.fMeasure();
        sum25 += at25.fMeasure();
        ++songs;
    }
    ASSERT_GT(songs, 0);
    std::printf("mean over %d songs: F %.3f at +-50 ms, F %.3f at +-25 ms\n", songs, sum50 / songs,
                sum25 / songs);
    std::printf("tempo within 0.1%% on %d of %d songs\n", tempoRight, songs);
    EXPECT_EQ(tempoRight, songs);
    EXPECT_GE(sum50 / songs, 0.948);
    EXPECT_GE(sum25 / songs, 0.905);
}

// Most players' songs come at 44.1 kHz, where the long window's signal runs at
// 11025 Hz and the hats lie close above its top bands: songs with busy hats and
// arpeggios, decoded (and so resampled) at that rate, keep their figures at 48 kHz.
TEST(OnsetDetector, FindsTheOnsetsOfComposedSongsDecodedAt44100Hz) {
    const std::filesystem::path truth(SINGOFF_ONSET_TRUTH);
    const std::filesystem::path data(SINGOFF_DATA_DIR);
    if (!std::filesystem::exists(data / "Music"))
        GTEST_SKIP() << "no rendered songs in " << data;
    // The least F-measure at +-50 ms, a little under what each measures now (as at 48 kHz).
    const std::map<std::string, double> floors = {
        {"byte-fight", 0.86}, {"pixel-panic", 0.82}, {"rooftop-rumble", 0.80}, {"static-shock", 0.98}};
    for (const auto& [song, floor] : floors) {
        const auto composed = composedMix(data, song, 44100);
        ASSERT_TRUE(composed) << song;
        const platform::AudioClip& mix = *composed;
        ASSERT_EQ(mix.sampleRate, 44100) << song;
        std::vector<double> known;
        std::ifstream in(truth / (song + ".txt"));
        for (double t = 0.0; in >> t;)
            known.push_back(t);
        ASSERT_FALSE(known.empty()) << song;
        const OnsetScore at50 = ScoreOnsets(timesOf(OnsetDetector::Detect(mix)), known, 0.050);
        std::printf("%-16s at 44.1 kHz, +-50 ms P %.3f R %.3f F %.3f\n", song.c_str(), at50.precision(),
                    at50.recall(), at50.fMeasure());
        EXPECT_GE(at50.fMeasure(), floor) << song;
    }
}

TEST(OnsetDetector, ReportsItsProgressThroughTheCurveAndCarriesTheTempoItFound) {
    // Twenty seconds of a pulse: 2000 frames of curve, several reports on the way.
    std::vector<double> starts;
    for (double t = 0.25; t < 19.5; t += 0.5)
        starts.push_back(t);
    const platform::AudioClip clip = plucks(48000, 2, 20.0f, starts);
    std::vector<std::pair<int, int>> reports;
    const OnsetAnalysis analysis =
        OnsetDetector::Analyse(clip, {}, [&](int done, int total) { reports.emplace_back(done, total); });
    ASSERT_GE(reports.size(), 5u);
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].second, static_cast<int>(analysis.flux.size())) << i;
        if (i > 0) {
            EXPECT_GT(reports[i].first, reports[i - 1].first) << i;
        }
    }
    EXPECT_EQ(reports.back().first, reports.back().second) << "the last report is the curve's end";
    // What the look along the grid worked out is what the tempo estimator finds on the curve, so a
    // tracker may start from it.
    ASSERT_FALSE(analysis.similarity.empty());
    const Tempo fresh = TempoEstimator::Estimate(analysis.flux, OnsetSettings{}.framesPerSecond);
    EXPECT_NEAR(analysis.estimate.bpm, 120.0, 0.6);
    EXPECT_EQ(analysis.estimate.bpm, fresh.bpm);
    EXPECT_EQ(analysis.estimate.firstBeat, fresh.firstBeat);
    const TempoMap reused = TempoEstimator::Track(analysis.similarity, analysis.estimate, analysis.onsets);
    const TempoMap tracked =
        TempoEstimator::Track(analysis.flux, OnsetSettings{}.framesPerSecond, analysis.onsets);
    ASSERT_EQ(reused.segments.size(), tracked.segments.size());
    EXPECT_EQ(reused.segments[0].tempo.bpm, tracked.segments[0].tempo.bpm);
    EXPECT_EQ(reused.segments[0].tempo.firstBeat, tracked.segments[0].tempo.firstBeat);
    // Without the look along the grid there is nothing to carry.
    OnsetSettings noGrid;
    noGrid.gridPass = false;
    EXPECT_TRUE(OnsetDetector::Analyse(clip, noGrid).similarity.empty());
}

TEST(TempoEstimator, FindsTheTempoAndFirstBeatOfARegularPulse) {
    // An even pulse fits every octave of its tempo alike: it reads at the octave nearest 120 bpm.
    struct Case {
        double bpm, firstBeat, read;
    } cases[] = {{120.0, 0.25, 120.0}, {93.0, 0.1, 93.0}, {150.0, 0.3, 150.0}, {174.0, 0.3, 87.0}};
    for (const Case& c : cases) {
        std::vector<double> starts;
        for (double t = c.firstBeat; t < 12.0; t += 60.0 / c.bpm)
            starts.push_back(t);
        const platform::AudioClip clip = plucks(48000, 2, 12.5f, starts);
        const OnsetSettings settings;
        const Tempo tempo =
            TempoEstimator::Estimate(OnsetDetector::Flux(clip, settings), settings.framesPerSecond);
        EXPECT_NEAR(tempo.bpm, c.read, c.read * 0.005) << c.bpm;
        EXPECT_NEAR(std::fmod(tempo.firstBeat, 60.0 / c.bpm), c.firstBeat, 0.02) << c.bpm;
    }
    EXPECT_EQ(TempoEstimator::Estimate(std::vector<float>(1000, 0.0f), 100.0).bpm, 0.0)
        << "silence has no beat";
    EXPECT_EQ(TempoEstimator::Estimate({}, 100.0).bpm, 0.0);
}

TEST(TempoEstimator, FitsTheGridAGallopAndASwingArePlayedOn) {
    // A gallop repeats every three sixteenths, which the curve alone takes for a slower beat; a
    // shuffle delays every second sixteenth.
    struct Case {
        const char* what;
        double bpm;
        const char* bar;
        double swing;
    } cases[] = {{"gallop", 170.0, "X.XXX.XXX.XXX.XX", 0.0},
                 {"straight sixteenths", 128.0, "X.XXX.X.X.XXX.X.", 0.0},
                 {"shuffled sixteenths", 100.0, "X.XXX.XXX.XXX.XX", 0.3}};
    for (const Case& c : cases) {
        const double sixteenth = 60.0 / c.bpm / 4.0;
        std::vector<double> starts;
        for (int step = 0; step * sixteenth < 15.0; ++step)
            if (c.bar[step % 16] == 'X')
                starts.push_back(0.2 + sixteenth * (step + (step % 2 == 1 ? c.swing : 0.0)));
        const platform::AudioClip clip = plucks(48000, 2, 15.5f, starts);
        const OnsetSettings settings;
        const OnsetAnalysis analysis = OnsetDetector::Analyse(clip, settings);
        Tempo tempo = TempoEstimator::Estimate(analysis.flux, settings.framesPerSecond);
        TempoEstimator::AlignToOnsets(tempo, analysis.onsets);
        // Equal plucks fit every octave of their tempo alike, but never two thirds or three halves of it.
        const double octaves = std::log2(tempo.bpm / c.bpm);
        EXPECT_NEAR(octaves, std::round(octaves), 0.003) << c.what << ": " << tempo.bpm << " bpm";
        if (std::round(octaves) == 0.0) {
            EXPECT_NEAR(tempo.swing, c.swing, 0.05) << c.what;
        }
        EXPECT_NEAR(tempo.stepTime(4) - tempo.stepTime(0), tempo.beatSeconds(), 1e-9) << c.what;
    }
}

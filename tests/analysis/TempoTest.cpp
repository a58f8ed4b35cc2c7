// The tempo map of songs whose tempo the test knows: plucks that change tempo, and the composer's
// test renders of one of the game's songs at another tempo, swung and with a tempo change.
#include "ComposedMix.h"
#include "PluckClip.h"
#include "analysis/ChartMaker.h"
#include "analysis/OnsetDetector.h"
#include "analysis/OnsetScore.h"
#include "analysis/TempoEstimator.h"
#include "chart/Conductor.h"
#include "platform/audio/AudioDecoder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// How far `time` lies from the nearest beat of a grid of `bpm` through `beatAt`.
double offBeat(double time, double bpm, double beatAt) {
    const double beat = 60.0 / bpm;
    const double phase = std::fmod(std::fmod(time - beatAt, beat) + beat, beat);
    return std::min(phase, beat - phase);
}

TempoMap trackOf(const platform::AudioClip& clip) {
    const OnsetSettings settings;
    const OnsetAnalysis analysis = OnsetDetector::Analyse(clip, settings);
    return TempoEstimator::Track(analysis.flux, settings.framesPerSecond, analysis.onsets);
}

} // namespace

TEST(TempoEstimator, FollowsATempoChangeAndOnlyARealOne) {
    // Plucks on the beats at one tempo and then, from a beat `at` seconds in, at another; a beat
    // that halves reads as the same grid, which it is.
    struct Case {
        const char* what;
        double before, after, at;
        bool changes;
    } cases[] = {{"slowing down", 120.0, 90.0, 20.0, true},
                 {"speeding up", 100.0, 132.0, 21.6, true},
                 {"steady", 126.0, 126.0, 20.0, false},
                 {"half time", 120.0, 60.0, 20.0, false}};
    for (const Case& c : cases) {
        std::vector<double> starts;
        for (double t = 0.3; t < c.at - 1e-6; t += 60.0 / c.before)
            starts.push_back(t);
        const double from = 0.3 + std::ceil((c.at - 0.3) / (60.0 / c.before) - 1e-6) * 60.0 / c.before;
        for (double t = from; t < 42.0; t += 60.0 / c.after)
            starts.push_back(t);
        const TempoMap map = trackOf(plucks(48000, 1, 42.5f, starts));
        ASSERT_FALSE(map.segments.empty()) << c.what;
        ASSERT_EQ(map.segments.size(), c.changes ? 2u : 1u) << c.what;
        const Tempo& opening = map.segments.front().tempo;
        // Equal plucks fit every octave of their tempo alike.
        const double octaves = std::log2(opening.bpm / c.before);
        EXPECT_NEAR(octaves, std::round(octaves), 0.003) << c.what << ": " << opening.bpm;
        EXPECT_LT(offBeat(0.3, c.before, opening.firstBeat), 0.02) << c.what;
        if (!c.changes)
            continue;
        const TempoSegment& change = map.segments[1];
        EXPECT_NEAR(change.tempo.bpm / opening.bpm, c.after / c.before, 0.004) << c.what;
        EXPECT_NEAR(change.from, from, 0.02) << c.what << ": the change is on the new tempo's first beat";
        EXPECT_DOUBLE_EQ(change.tempo.firstBeat, change.from) << c.what;
        EXPECT_EQ(&map.at(change.from + 1.0), &change.tempo) << c.what;
        EXPECT_EQ(&map.at(change.from - 1.0), &opening) << c.what;
    }
}

// The composer renders one of the game's songs (128 bpm, straight) slower, swung and with tempo
// changes at bar 16: to 104 bpm, by three halves and two thirds (which the old grid misplaces:
// only every third new sixteenth is one of its own), doubled and halved, with every onset known.
// A half-time section keeps the old grid, which holds all of its onsets. Prints the tempo error per
// render, and for the change its time and both tempos, with the onsets' F-measure; anyone can
// rerun it.
TEST(TempoEstimator, FindsTheTempoOfTheComposersTestRenders) {
    const std::filesystem::path renders(SINGOFF_TEMPO_RENDERS);
    struct Case {
        const char* name;
        double bpm, swing;
        // The bar the tempo changes at, and to what; whether the map follows it.
        int changeBar;
        double bpmAfter;
        bool followed;
    } cases[] = {{"slower", 111.0, 0.0, 0, 0.0, false},      {"swung", 128.0, 0.3, 0, 0.0, false},
                 {"changing", 128.0, 0.0, 16, 104.0, true},  {"three-halves", 100.0, 0.0, 16, 150.0, true},
                 {"two-thirds", 120.0, 0.0, 16, 80.0, true}, {"double", 80.0, 0.0, 16, 160.0, true},
                 {"half", 140.0, 0.0, 16, 70.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = platform::decodeAudioFile((renders / (std::string(c.name) + ".ogg")).string(), 48000);
        ASSERT_TRUE(clip) << clip.error();
        std::vector<double> known;
        std::ifstream in(renders / (std::string(c.name) + ".txt"));
        for (double t = 0.0; in >> t;)
            known.push_back(t);
        ASSERT_FALSE(known.empty());
        const OnsetSettings settings;
        const OnsetAnalysis analysis = OnsetDetector::Analyse(**clip, settings);
        const TempoMap map = TempoEstimator::Track(analysis.flux, settings.framesPerSecond, analysis.onsets);
        std::vector<double> found;
        for (const Onset& onset : analysis.onsets)
            found.push_back(onset.time);
        const OnsetScore at50 = ScoreOnsets(found, known, 0.050);
        const double changeAt = c.changeBar * 4 * 60.0 / c.bpm;

        ASSERT_FALSE(map.segments.empty());
        const Tempo& opening = map.segments.front().tempo;
        const double error = (opening.bpm - c.bpm) / c.bpm;
        std::printf("%-12s tempo %.2f of %.0f bpm (%+.3f%%), swing %.2f of %.2f, first beat %.0f ms off",
                    c.name, opening.bpm, c.bpm, error * 100.0, opening.swing, c.swing,
                    offBeat(0.0, c.bpm, opening.firstBeat) * 1000.0);
        for (std::size_t k = 1; k < map.segments.size(); ++k) {
            const TempoSegment& change = map.segments[k];
            std::printf(" | change at %.3f s of %.3f s (%+.0f ms), to %.2f of %.0f bpm (%+.3f%%)",
                        change.from, changeAt, (change.from - changeAt) * 1000.0, change.tempo.bpm,
                        c.bpmAfter, (change.tempo.bpm - c.bpmAfter) / std::max(c.bpmAfter, 1.0) * 100.0);
        }
        std::printf(" | onsets F %.3f at +-50 ms\n", at50.fMeasure());

        EXPECT_LT(std::abs(error), 0.001);
        EXPECT_NEAR(opening.swing, c.swing, 0.05);
        EXPECT_LT(offBeat(0.0, c.bpm, opening.firstBeat), 0.015);
        EXPECT_EQ(map.segments.size(), c.followed ? 2u : 1u);
        if (c.changeBar == 0 || map.segments.size() != (c.followed ? 2u : 1u))
            continue;
        const RootBattle chart =
            ChartMaker::MakeWithTempoChanges(analysis.onsets, map, (*clip)->length(), 2, c.name);
        // Which notes of the chart lie on the sixteenths of the opening grid, and, after the
        // change, on those of the grid there.
        const Tempo& closing = map.segments.back().tempo;
        int before = 0, onOpeningGrid = 0, after = 0, onNewGrid = 0, onOldGridOnly = 0;
        for (const NoteBattle& section : chart.song.notes)
            for (const NoteEntry& note : section.sectionNotes) {
                const double t = note.strumTime / 1000.0;
                const bool onOld = offBeat(t, opening.bpm * 4.0, opening.firstBeat) < 0.001;
                if (t < changeAt - 0.1) {
                    ++before;
                    onOpeningGrid += onOld;
                } else if (t > changeAt + 0.1) {
                    const bool onNew = offBeat(t, closing.bpm * 4.0, closing.firstBeat) < 0.001;
                    ++after;
                    onNewGrid += onNew;
                    onOldGridOnly += onOld && !onNew;
                }
            }
        std::printf(
            "             before the change %d of %d notes on its sixteenths; after it %d of %d on the "
            "new ones, %d on the old ones alone\n",
            onOpeningGrid, before, onNewGrid, after, onOldGridOnly);
        ASSERT_GT(before, 20);
        ASSERT_GT(after, 20);
        // Notes after the change are snapped to the new tempo's sixteenths (those within a few
        // milliseconds of one) about as often as the notes before it are to the opening tempo's,
        // and seldom to a sixteenth of the old grid that the new one lacks.
        EXPECT_GT(static_cast<double>(onNewGrid) / after, 0.5 * onOpeningGrid / before);
        EXPECT_LT(onOldGridOnly, after / 10);
        if (!c.followed)
            continue;
        const TempoSegment& change = map.segments[1];
        EXPECT_NEAR(change.from, changeAt, 0.02);
        EXPECT_LT(std::abs(change.tempo.bpm - c.bpmAfter) / c.bpmAfter, 0.001);
        EXPECT_EQ(&closing, &change.tempo);

        // The chart carries the change where the game's tempo map reads it: on the section that
        // starts the new tempo, which follows sixteen bars of the old one.
        SwagSong song;
        song.bpm = chart.song.bpm;
        for (const NoteBattle& section : chart.song.notes)
            song.notes.push_back(
                {.lengthInSteps = section.lengthInSteps, .bpm = section.bpm, .changeBPM = section.changeBPM});
        ASSERT_TRUE(Conductor::MapBPMChanges(song));
        ASSERT_EQ(Conductor::tempoMap().size(), 1u);
        EXPECT_EQ(Conductor::tempoMap()[0].bpm, c.bpmAfter);
        EXPECT_EQ(Conductor::tempoMap()[0].stepTime, c.changeBar * 16);
        EXPECT_NEAR(Conductor::tempoMap()[0].songTime, changeAt * 1000.0, 20.0);
    }
}

// The game's composed songs (music and voices together) keep one tempo each, on the score's beats:
// the tracker follows no change in them, reads the score's tempo and puts its beats on the score's,
// whatever the detector's resolution (a finer filter bank shifts which attacks are strongest, and
// with them the beat a phase chosen by a few loud off-beats would take). Prints each song's grid.
TEST(TempoEstimator, KeepsTheComposedSongsOnTheirBeatsAtEitherFilterBank) {
    const std::filesystem::path data(SINGOFF_DATA_DIR);
    if (!std::filesystem::exists(data / "Music"))
        GTEST_SKIP() << "no rendered songs in " << data;
    const std::filesystem::path scores = std::filesystem::path(SINGOFF_SOURCE_DIR) / "content" / "scores";
    int songs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SINGOFF_ONSET_TRUTH)) {
        const std::string song = entry.path().stem().string();
        const auto composed = composedMix(data, song, 48000);
        ASSERT_TRUE(composed) << song;
        const platform::AudioClip& mix = *composed;
        std::ifstream scoreFile(scores / (song + ".json"));
        const double bpm = nlohmann::json::parse(scoreFile).at("bpm").get<double>();
        std::printf("%-16s %.0f bpm:", song.c_str(), bpm);
        for (int bands : {9, 12}) {
            OnsetSettings settings;
            settings.bandsPerOctave = bands;
            const OnsetAnalysis analysis = OnsetDetector::Analyse(mix, settings);
            const TempoMap map =
                TempoEstimator::Track(analysis.flux, settings.framesPerSecond, analysis.onsets);
            ASSERT_FALSE(map.segments.empty()) << song;
            const Tempo& tempo = map.segments.front().tempo;
            // The composer's first beat is at 0.
            const double off = offBeat(0.0, bpm, tempo.firstBeat);
            std::printf("  %d bands %.2f bpm (%+.3f%%), beats %.0f ms off, %zu segments", bands, tempo.bpm,
                        (tempo.bpm - bpm) / bpm * 100.0, off * 1000.0, map.segments.size());
            EXPECT_EQ(map.segments.size(), 1u)
                << song << " at " << bands << " bands: no change in a steady song";
            EXPECT_LT(std::abs(tempo.bpm - bpm) / bpm, 0.001) << song << " at " << bands << " bands";
            EXPECT_LT(off, 0.02) << song << " at " << bands << " bands: the beats are off the score's";
        }
        std::printf("\n");
        ++songs;
    }
    ASSERT_GT(songs, 0);
}

// Three minutes of a bar pattern whose tempo lies halfway between two of the search's steps, its
// onsets a few milliseconds off their sixteenths. The grid lands on the beats, not the eighths
// between them, and still holds the onsets at the song's end.
TEST(TempoEstimator, PutsTheGridOnTheDownbeatsAndKeepsItThereToTheEnd) {
    struct Hit {
        int step;
        float strength, pitch;
    };
    struct Case {
        const char* what;
        std::vector<Hit> bar;
    } cases[] = {
        // Kick and bass on the one; the clave's rim and the bass's fifth put more weight on the
        // eighths between the beats than on the beats.
        {"bossa nova",
         {{0, 3.0f, 0.3f},
          {3, 2.0f, 0.5f},
          {6, 2.5f, 0.4f},
          {8, 2.0f, 0.4f},
          {10, 2.5f, 0.4f},
          {13, 2.0f, 0.5f},
          {14, 1.5f, 0.35f}}},
        // A backbeat, with the bar's loudest kick pushed onto the eighth before beat two.
        {"pushed kick",
         {{0, 1.5f, 0.2f},
          {2, 0.3f, 0.8f},
          {4, 1.5f, 0.5f},
          {6, 2.0f, 0.2f},
          {8, 1.5f, 0.2f},
          {10, 0.3f, 0.8f},
          {12, 1.5f, 0.5f},
          {14, 0.3f, 0.8f}}},
        {"four on the floor",
         {{0, 2.0f, 0.2f},
          {4, 2.0f, 0.2f},
          {8, 2.0f, 0.2f},
          {12, 2.0f, 0.2f},
          {2, 1.0f, 0.9f},
          {6, 1.0f, 0.9f},
          {10, 1.0f, 0.9f},
          {14, 1.0f, 0.9f}}},
    };
    // The search steps the tempo by a fortieth of a percent around the estimate it is given.
    const double estimate = 128.0, bpm = estimate * (1.0 + 0.000125), firstBeat = 0.2;
    const double sixteenth = 60.0 / bpm / 4.0;
    for (const Case& c : cases) {
        std::vector<Onset> onsets;
        for (int bar = 0; bar * 16 * sixteenth < 180.0; ++bar)
            for (std::size_t i = 0; i < c.bar.size(); ++i) {
                const double jitter = 0.003 * std::sin(bar * 7.0 + static_cast<double>(i) * 3.0);
                onsets.push_back({.time = firstBeat + sixteenth * (bar * 16 + c.bar[i].step) + jitter,
                                  .strength = c.bar[i].strength,
                                  .pitch = c.bar[i].pitch});
            }
        std::sort(onsets.begin(), onsets.end(),
                  [](const Onset& a, const Onset& b) { return a.time < b.time; });
        Tempo tempo{.bpm = estimate};
        TempoEstimator::AlignToOnsets(tempo, onsets);
        EXPECT_NEAR(tempo.bpm, bpm, bpm * 0.00002) << c.what;
        EXPECT_LT(offBeat(firstBeat, bpm, tempo.firstBeat), 0.002) << c.what << ": " << tempo.firstBeat;
        EXPECT_LT(offBeat(firstBeat + 60.0 / bpm * 380, tempo.bpm, tempo.firstBeat), 0.002)
            << c.what << ": three minutes in";
    }
}

// The composer's test song with its tempo swelling 2 % faster and ebbing 2 % slower over the song
// (a band that rushes and drags), against the steady render: the grid follows, so the known onsets
// lie within a few milliseconds of its sixteenths about as often as the steady song's do. Prints
// how far they lie.
TEST(TempoEstimator, FollowsATempoThatDrifts) {
    const std::filesystem::path renders(SINGOFF_TEMPO_RENDERS);
    for (const char* name : {"swung", "slower", "drifting"}) {
        SCOPED_TRACE(name);
        auto clip = platform::decodeAudioFile((renders / (std::string(name) + ".ogg")).string(), 48000);
        ASSERT_TRUE(clip) << clip.error();
        std::vector<double> known;
        std::ifstream in(renders / (std::string(name) + ".txt"));
        for (double t = 0.0; in >> t;)
            known.push_back(t);
        ASSERT_FALSE(known.empty());
        const OnsetSettings settings;
        const OnsetAnalysis analysis = OnsetDetector::Analyse(**clip, settings);
        const TempoMap map = TempoEstimator::Track(analysis.flux, settings.framesPerSecond, analysis.onsets);
        ASSERT_FALSE(map.segments.empty());
        // How far each known onset lies from the nearest sixteenth of the grid that holds it.
        std::vector<double> off;
        for (double t : known) {
            const Tempo& tempo = map.at(t);
            const auto step =
                static_cast<long>(std::floor((t - tempo.firstBeat) / (tempo.beatSeconds() / 4.0)));
            double nearest = 1.0;
            for (long s = step - 1; s <= step + 2; ++s)
                nearest = std::min(nearest, std::abs(tempo.stepTime(s) - t));
            off.push_back(nearest);
        }
        std::sort(off.begin(), off.end());
        const auto within =
            static_cast<double>(std::upper_bound(off.begin(), off.end(), 0.015) - off.begin());
        std::printf(
            "%-9s %zu segments, onsets off the grid: median %.1f ms, 90 %% within %.1f ms, %.0f %% within "
            "15 ms\n",
            name, map.segments.size(), off[off.size() / 2] * 1000.0, off[off.size() * 9 / 10] * 1000.0,
            100.0 * within / static_cast<double>(off.size()));
        // One straight grid drifts off the drifting song by 40 ms and more at a tenth of its onsets.
        const bool drifting = std::string(name) == "drifting";
        EXPECT_EQ(map.segments.size() > 1, drifting) << map.segments.size() << " segments";
        EXPECT_GT(within / static_cast<double>(off.size()), drifting ? 0.85 : 0.95);
        EXPECT_LT(off[off.size() * 9 / 10], drifting ? 0.02 : 0.01);
    }
}

#include "Chart.h"
#include "ScoreFixture.h"
#include "SongRenderer.h"
#include "VocalTrack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace compose {
namespace {

std::vector<ChartNote> allNotes(const Chart& chart) {
    std::vector<ChartNote> notes;
    for (const auto& section : chart.sections)
        notes.insert(notes.end(), section.notes.begin(), section.notes.end());
    return notes;
}

double energy(const StereoBuffer& track, double fromMs, double toMs) {
    double sum = 0;
    for (auto f = BeatGrid::toSample(fromMs); f < BeatGrid::toSample(toMs); ++f)
        sum += std::abs(track.left[static_cast<std::size_t>(f)]) +
               std::abs(track.right[static_cast<std::size_t>(f)]);
    return sum;
}

// Every charted note must land where its syllable's vowel begins in the rendered vocal: silence
// up to the note time, voice within the millisecond after it. Swing moves the off-beats, so both grids are
// tried.
TEST(ChartTiming, NormalNotesStartExactlyOnTheSungVowels) {
    for (double swing : {0.0, 0.3}) {
        Score score = test::fixtureScore(90, swing);
        Arrangement song = arrange(score);
        StereoBuffer vocals = renderVocals(song, songFrames(song));
        auto notes = allNotes(buildChart(song, Difficulty::Normal));
        ASSERT_EQ(notes.size(), song.sung.size());
        for (const auto& note : notes) {
            SCOPED_TRACE("note at " + std::to_string(note.timeMs) + " ms, swing " + std::to_string(swing));
            EXPECT_EQ(energy(vocals, note.timeMs - 4.0, note.timeMs), 0.0);
            EXPECT_GT(energy(vocals, note.timeMs, note.timeMs + 1.0), 1e-4);
        }
    }
}

TEST(ChartLanes, FollowTheMelodyUpDownAndRepeated) {
    Score score = test::fixtureScore();
    Arrangement song = arrange(score);
    auto notes = allNotes(buildChart(song, Difficulty::Normal));
    ASSERT_EQ(notes.size(), song.sung.size());
    int checked = 0;
    for (std::size_t i = 1; i < notes.size(); ++i) {
        if (song.sung[i].phrase != song.sung[i - 1].phrase)
            continue;
        int interval = song.sung[i].midi - song.sung[i - 1].midi;
        SCOPED_TRACE("syllable " + std::to_string(i) + ", interval " + std::to_string(interval));
        if (interval > 0)
            EXPECT_TRUE(notes[i].lane == 2 || notes[i].lane == 3);
        else if (interval < 0)
            EXPECT_TRUE(notes[i].lane == 0 || notes[i].lane == 1);
        else
            EXPECT_EQ(notes[i].lane, notes[i - 1].lane);
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

TEST(ChartDifficulty, EasyIsASubsetOfNormalAndHardAddsOrnaments) {
    Score score = test::fixtureScore();
    Arrangement song = arrange(score);
    auto easy = allNotes(buildChart(song, Difficulty::Easy));
    auto normal = allNotes(buildChart(song, Difficulty::Normal));
    auto hard = allNotes(buildChart(song, Difficulty::Hard));
    EXPECT_LT(easy.size(), normal.size());
    EXPECT_LT(normal.size(), hard.size());
    auto key = [](const ChartNote& n) { return std::pair{std::llround(n.timeMs * 1000), n.lane}; };
    std::set<std::pair<long long, int>> normalKeys, hardKeys;
    for (const auto& n : normal)
        normalKeys.insert(key(n));
    for (const auto& n : hard)
        hardKeys.insert(key(n));
    for (const auto& n : easy)
        EXPECT_TRUE(normalKeys.contains(key(n))) << "easy note at " << n.timeMs << " is not on normal";
    for (const auto& n : normal)
        EXPECT_TRUE(hardKeys.contains(key(n))) << "normal note at " << n.timeMs << " is missing on hard";
    // Easy holds fewer syllables than normal.
    auto held = [](const std::vector<ChartNote>& notes) {
        return std::count_if(notes.begin(), notes.end(), [](const ChartNote& n) { return n.sustainMs > 0; });
    };
    EXPECT_LT(held(easy), held(normal));
}

TEST(ChartSections, OneSectionPerBarOwnedByItsSinger) {
    Score score = test::fixtureScore();
    Arrangement song = arrange(score);
    Chart chart = buildChart(song, Difficulty::Hard);
    ASSERT_EQ(chart.sections.size(), song.bars.size());
    const double barMs = 16 * song.grid.stepMs();
    // Bar 0 counts in; then opponent, player, opponent, player, two bars each; the outro keeps the last
    // owner.
    const std::vector<bool> expected{false, false, false, true, true, false, false, true, true, true};
    ASSERT_EQ(chart.sections.size(), expected.size());
    for (std::size_t b = 0; b < chart.sections.size(); ++b) {
        SCOPED_TRACE("bar " + std::to_string(b));
        EXPECT_EQ(chart.sections[b].mustHitSection, expected[b]);
        for (const auto& note : chart.sections[b].notes) {
            EXPECT_GE(note.timeMs, b * barMs - 1e-6);
            EXPECT_LT(note.timeMs, (b + 1) * barMs);
            EXPECT_GE(note.lane, 0);
            EXPECT_LE(note.lane, 3);
        }
    }
    EXPECT_TRUE(chart.sections[0].notes.empty());
}

// On normal a syllable of at least six steps and 0.6 s trails for most of its length but lets go
// before the next syllable is due; shorter syllables are plain taps.
TEST(ChartSustains, HeldSyllablesTrailAndLetGoBeforeTheNextOne) {
    Score score = test::fixtureScore();
    Arrangement song = arrange(score);
    auto notes = allNotes(buildChart(song, Difficulty::Normal));
    ASSERT_EQ(notes.size(), song.sung.size());
    for (std::size_t i = 0; i + 1 < notes.size(); ++i) {
        const SungNote& sung = song.sung[i];
        double length = song.grid.timeMs(sung.step + sung.steps) - song.grid.timeMs(sung.step);
        SCOPED_TRACE("syllable " + std::to_string(i) + " of " + std::to_string(sung.steps) + " steps");
        if (sung.steps >= 6 && length >= 600.0) {
            EXPECT_GE(notes[i].sustainMs, length / 2);
            EXPECT_LT(notes[i].timeMs + notes[i].sustainMs, notes[i + 1].timeMs);
        } else {
            EXPECT_EQ(notes[i].sustainMs, 0.0);
        }
    }
    // The eight-step syllable is held long enough to show a trail.
    EXPECT_TRUE(
        std::any_of(notes.begin(), notes.end(), [](const ChartNote& n) { return n.sustainMs > 440; }));
}

} // namespace
} // namespace compose

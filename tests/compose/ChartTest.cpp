#include "Chart.h"
#include "LaneClearance.h"
#include "ScoreFixture.h"
#include "SongRenderer.h"
#include "VocalTrack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace compose {
namespace {

std::vector<ChartNote> allNotes(const Chart& chart) {
    std::vector<ChartNote> notes;
    for (const auto& section : chart.sections)
        notes.insert(notes.end(), section.notes.begin(), section.notes.end());
    return notes;
}

// The chart's note on each sung syllable, if it has one.
std::vector<std::optional<ChartNote>> sungNotes(const Arrangement& song, const Chart& chart) {
    std::vector<std::optional<ChartNote>> out(song.sung.size());
    for (const auto& note : allNotes(chart))
        for (std::size_t i = 0; i < song.sung.size(); ++i)
            if (note.sung && std::abs(song.grid.timeMs(song.sung[i].step) - note.timeMs) < 1e-6)
                out[i] = note;
    return out;
}

double energy(const StereoBuffer& track, double fromMs, double toMs) {
    double sum = 0;
    for (auto f = BeatGrid::toSample(fromMs); f < BeatGrid::toSample(toMs); ++f)
        sum += std::abs(track.left[static_cast<std::size_t>(f)]) +
               std::abs(track.right[static_cast<std::size_t>(f)]);
    return sum;
}

// Every sung syllable is charted on normal where its vowel begins in the rendered vocal: silence up to
// the note time, voice within the millisecond after it. Swing moves the off-beats, so both grids are
// tried. At this tempo the notes between the syllables keep to the eighths on normal.
TEST(ChartTiming, SyllablesStartExactlyOnTheSungVowelsAndTheRestOnTheBeat) {
    for (double swing : {0.0, 0.3}) {
        Score score = test::fixtureScore(90, swing);
        Arrangement song = arrange(score);
        StereoBuffer vocals = renderVocals(song, songFrames(song));
        auto notes = allNotes(buildChart(song, Difficulty::Normal));
        // A syllable only goes missing when no receptor is free for it in time.
        auto sung = std::count_if(notes.begin(), notes.end(), [](const ChartNote& n) { return n.sung; });
        EXPECT_GE(static_cast<std::size_t>(sung) * 10, song.sung.size() * 9);
        EXPECT_GT(notes.size(), song.sung.size());
        for (const auto& note : notes) {
            SCOPED_TRACE("note at " + std::to_string(note.timeMs) + " ms, swing " + std::to_string(swing));
            if (note.sung) {
                EXPECT_EQ(energy(vocals, note.timeMs - 4.0, note.timeMs), 0.0);
                EXPECT_GT(energy(vocals, note.timeMs, note.timeMs + 1.0), 1e-4);
            } else {
                double eighths = note.timeMs / (2 * song.grid.stepMs());
                EXPECT_NEAR(eighths, std::round(eighths), 1e-9);
            }
        }
    }
}

// Sung syllables trace the melody: rising to up/right, falling to down/left. (A quickly repeated pitch
// cannot keep its lane: the receptor is still busy with the arrow before.)
TEST(ChartLanes, SyllablesFollowTheMelodyUpAndDown) {
    Score score = test::fixtureScore();
    Arrangement song = arrange(score);
    auto sung = sungNotes(song, buildChart(song, Difficulty::Normal));
    int checked = 0;
    for (std::size_t i = 1; i < song.sung.size(); ++i) {
        if (song.sung[i].phrase != song.sung[i - 1].phrase || !sung[i])
            continue;
        int interval = song.sung[i].midi - song.sung[i - 1].midi;
        SCOPED_TRACE("syllable " + std::to_string(i) + ", interval " + std::to_string(interval));
        if (interval > 0) {
            EXPECT_TRUE(sung[i]->lane == 2 || sung[i]->lane == 3);
        } else if (interval < 0) {
            EXPECT_TRUE(sung[i]->lane == 0 || sung[i]->lane == 1);
        }
        checked += interval != 0;
    }
    EXPECT_GT(checked, 10);
}

// Easier charts keep a subset of the harder one's notes (lanes may move where a slower arrow keeps a
// receptor busy longer).
TEST(ChartDifficulty, EasyIsASubsetOfNormalAndHardAddsOrnaments) {
    Score score = test::fixtureScore();
    Arrangement song = arrange(score);
    auto easy = allNotes(buildChart(song, Difficulty::Easy));
    auto normal = allNotes(buildChart(song, Difficulty::Normal));
    auto hard = allNotes(buildChart(song, Difficulty::Hard));
    EXPECT_LT(easy.size(), normal.size());
    EXPECT_LT(normal.size(), hard.size());
    auto key = [](const ChartNote& n) { return std::llround(n.timeMs * 1000); };
    std::set<long long> normalKeys, hardKeys;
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
// before the next syllable is due; shorter syllables and the band's notes are plain taps.
TEST(ChartSustains, HeldSyllablesTrailAndLetGoBeforeTheNextOne) {
    Score score = test::fixtureScore();
    Arrangement song = arrange(score);
    Chart chart = buildChart(song, Difficulty::Normal);
    for (const auto& n : allNotes(chart)) {
        if (!n.sung) {
            EXPECT_EQ(n.sustainMs, 0.0) << "band note at " << n.timeMs;
        }
    }
    auto sung = sungNotes(song, chart);
    bool trailed = false;
    for (std::size_t i = 0; i + 1 < song.sung.size(); ++i) {
        const SungNote& syllable = song.sung[i];
        if (!sung[i])
            continue;
        double length = song.grid.timeMs(syllable.step + syllable.steps) - song.grid.timeMs(syllable.step);
        SCOPED_TRACE("syllable " + std::to_string(i) + " of " + std::to_string(syllable.steps) + " steps");
        if (syllable.steps >= 6 && length >= 600.0) {
            EXPECT_GE(sung[i]->sustainMs, length / 2);
            EXPECT_LT(sung[i]->timeMs + sung[i]->sustainMs, song.grid.timeMs(song.sung[i + 1].step));
        } else {
            EXPECT_EQ(sung[i]->sustainMs, 0.0);
        }
        trailed = trailed || sung[i]->sustainMs > 440;
    }
    // The eight-step syllable is held long enough to show a trail.
    EXPECT_TRUE(trailed);
}

// The receptor geometry at each difficulty's arrow speed: a tap on hard (5.1 units/s) touches the
// receptor 1.0 unit (196 ms) early and frees it 196 ms + 50 ms after; a one-second hold on easy
// (3.6 units/s) enters 0.46 units early and frees its lane after its 4.68-unit trail has passed and the
// finger has let go.
TEST(LaneClearanceTest, FollowsTheArrowBoxesAtEachSpeed) {
    struct Case {
        Difficulty difficulty;
        ChartNote note;
        bool player;
        double entersMs, freeFromMs;
    };
    const double hard = 8.6 / 1680.0, easy = 8.6 / 2400.0;
    const std::vector<Case> cases{
        {Difficulty::Hard, {1000, 0, 0}, true, 1000 - 1.0 / hard, 1000 + 1.0 / hard + 50},
        {Difficulty::Hard, {1000, 0, 0}, false, 1000 - 0.7 / hard, 1000 + 0.7 / hard + 50},
        {Difficulty::Hard, {1000, 0, 440}, true, 1000 - 1.0 / hard, 1000 + 1.0 / hard + 50},
        {Difficulty::Easy, {1000, 0, 1000}, true, 1000 - 0.7 / easy, 1000 + 4.68 / easy + 100 + 50},
        {Difficulty::Easy, {1000, 0, 1000}, false, 1000 - 0.5 / easy, 1000 + (3.12 + 0.1) / easy + 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(difficultyName(c.difficulty) + " sustain " + std::to_string(c.note.sustainMs) +
                     (c.player ? " player" : " opponent"));
        LaneClearance clearance(c.difficulty);
        EXPECT_NEAR(clearance.entersMs(c.note, c.player), c.entersMs, 1e-6);
        EXPECT_NEAR(clearance.freeFromMs(c.note, c.player), c.freeFromMs, 1e-6);
    }
}

} // namespace
} // namespace compose

#include "analysis/ChartMaker.h"
#include "ComposedMix.h"
#include "RunProgram.h"
#include "platform/TempFolder.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/audio/WavWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

namespace {

struct Placed {
    double seconds;
    int lane;
    bool player;
    double sustain = 0.0;
};

std::vector<Placed> placed(const RootBattle& chart) {
    std::vector<Placed> notes;
    for (const NoteBattle& section : chart.song.notes)
        for (const NoteEntry& entry : section.sectionNotes)
            notes.push_back({entry.strumTime / 1000.0, static_cast<int>(entry.noteData),
                             section.mustHitSection, entry.sustainLength / 1000.0});
    std::sort(notes.begin(), notes.end(),
              [](const Placed& a, const Placed& b) { return a.seconds < b.seconds; });
    return notes;
}

// Nothing the receptors make impossible: each note of a lane arrives after the one before it has
// left the receptor (a long note's trail included) and its finger has let go.
void expectFairLanes(const std::vector<Placed>& notes, const ChartMakerLevel& level, int difficulty) {
    std::array<double, 4> laneFree{-1e9, -1e9, -1e9, -1e9};
    for (const Placed& n : notes) {
        ASSERT_GE(n.lane, 0);
        ASSERT_LE(n.lane, 3);
        const auto lane = static_cast<std::size_t>(n.lane);
        EXPECT_GE(n.seconds, laneFree[lane] - 1e-9) << "difficulty " << difficulty << " at " << n.seconds;
        laneFree[lane] = ChartMaker::LaneFreeAt(n.seconds, n.sustain, level);
    }
}

// Sixteenths at 120 bpm for 32 s, each a little off the grid, accented on the beats, their
// attacks climbing through each bar.
std::vector<Onset> busySong() {
    std::vector<Onset> onsets;
    for (int step = 0; step < 32 * 8; ++step) {
        const double jitter = (step % 3 - 1) * 0.004;
        onsets.push_back({.time = step * 0.125 + jitter + 0.002,
                          .strength = step % 4 == 0 ? 3.0f : 1.0f + 0.1f * static_cast<float>(step % 7),
                          .pitch = static_cast<float>(step % 16) / 16.0f});
    }
    return onsets;
}

} // namespace

TEST(ChartMaker, EachDifficultyKeepsItsDensityAndEveryLaneFair) {
    const Tempo tempo{.bpm = 120.0, .firstBeat = 0.0};
    const std::vector<Onset> onsets = busySong();
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        const ChartMakerLevel level = ChartMaker::Level(difficulty);
        const RootBattle chart = ChartMaker::Make(onsets, tempo, 32.0, difficulty, "busy");
        const std::vector<Placed> notes = placed(chart);
        ASSERT_FALSE(notes.empty()) << difficulty;
        EXPECT_EQ(chart.song.bpm, 120);
        // 8 s phrases (four bars at 120 bpm).
        std::array<int, 4> perPhrase{};
        std::array<double, 4> lastOfLane{-1e9, -1e9, -1e9, -1e9};
        int sameLaneRun = 0, chords = 0;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const Placed& n = notes[i];
            ++perPhrase[static_cast<std::size_t>(std::min(3, static_cast<int>(n.seconds / 8.0)))];
            EXPECT_EQ(n.player, static_cast<int>(n.seconds / 8.0) % 2 == 1)
                << "phrases alternate, opponent first";
            EXPECT_NEAR(n.seconds * 8.0, std::round(n.seconds * 8.0), 1e-6)
                << "within the snap of the grid, so on it: " << n.seconds;
            EXPECT_GE(n.seconds - lastOfLane[static_cast<std::size_t>(n.lane)], level.sameLaneGap - 1e-9)
                << "difficulty " << difficulty << " at " << n.seconds;
            lastOfLane[static_cast<std::size_t>(n.lane)] = n.seconds;
            if (i > 0 && n.seconds == notes[i - 1].seconds) {
                // A chord: hard only, two notes on an accented beat.
                EXPECT_EQ(difficulty, 3) << n.seconds;
                EXPECT_NE(n.lane, notes[i - 1].lane);
                EXPECT_NEAR(n.seconds * 2.0, std::round(n.seconds * 2.0), 1e-6) << n.seconds;
                EXPECT_TRUE(i < 2 || notes[i - 2].seconds != n.seconds) << "at most two at once";
                ++chords;
            } else if (i > 0) {
                EXPECT_GE(n.seconds - notes[i - 1].seconds, level.minGap - 1e-9);
                sameLaneRun = n.lane == notes[i - 1].lane ? sameLaneRun + 1 : 0;
                EXPECT_LT(sameLaneRun, 2) << "no lane three times running";
            }
        }
        expectFairLanes(notes, level, difficulty);
        if (difficulty == 3) {
            EXPECT_GT(chords, 0) << "the accents of hard are doubled";
        }
        for (int phrase : perPhrase)
            EXPECT_LE(phrase, static_cast<int>(level.notesPerSecond * 8.0)) << difficulty;
    }
    // Easy keeps to the beats, which are the accented onsets here.
    for (const Placed& n : placed(ChartMaker::Make(onsets, tempo, 32.0, 1, "busy")))
        EXPECT_NEAR(n.seconds * 2.0, std::round(n.seconds * 2.0), 1e-6) << n.seconds;
}

TEST(ChartMaker, RisingAttacksMoveRightAndSilenceMakesAnEmptyChart) {
    std::vector<Onset> climb;
    for (int i = 0; i < 4; ++i)
        climb.push_back(
            {.time = 1.0 + i * 0.7, .strength = 1.0f, .pitch = 0.2f + 0.2f * static_cast<float>(i)});
    const std::vector<Placed> notes = placed(ChartMaker::Make(climb, {.bpm = 120.0}, 10.0, 2, "climb"));
    ASSERT_EQ(notes.size(), 4u);
    for (std::size_t i = 1; i < notes.size(); ++i)
        EXPECT_EQ(notes[i].lane, (notes[i - 1].lane + 1) % 4) << i;

    const RootBattle empty = ChartMaker::Make({}, {}, 10.0, 2, "silence");
    EXPECT_TRUE(placed(empty).empty());
    EXPECT_EQ(empty.song.notes.size(), 5u) << "10 s at the fallback 120 bpm is five bars";
}

// A composed song, played together with its voices, charted from its audio alone: the game's
// bot wins every difficulty with every note Sick; so it does on a song whose tempo changes.
TEST(ChartMaker, ChartsFromAudioArePlayableAtEveryDifficulty) {
    const std::filesystem::path data(SINGOFF_DATA_DIR);
    if (!std::filesystem::exists(data / "Music"))
        GTEST_SKIP() << "no rendered songs in " << data;
    TempFolder folder;
    for (const char* song : {"sunny-side", "pixel-panic"}) {
        const auto composed = composedMix(data, song, 48000);
        ASSERT_TRUE(composed) << song;
        const platform::AudioClip& mix = *composed;
        const std::string wav = (folder.path() / (std::string(song) + ".wav")).string();
        platform::WavWriter writer;
        ASSERT_TRUE(writer.open(wav, mix.sampleRate));
        writer.write(mix.samples.data(), static_cast<int>(mix.frames()));
        writer.close();

        const ProgramRun charted =
            runProgram(SINGOFF_CHART_TOOL, quoted(wav) + " -o " + quoted(folder.path().string()));
        ASSERT_EQ(charted.exitCode, 0) << charted.output;
        for (const char* difficulty : {"easy", "normal", "hard"}) {
            const std::string chart =
                (folder.path() / (std::string(song) + "-" + difficulty + ".json")).string();
            const ProgramRun run = runProgram(
                SINGOFF_GAME, "--headless --data-dir " + quoted((folder.path() / "save").string()) +
                                  " --play " + song + " --difficulty " + difficulty + " --chart " +
                                  quoted(chart) + " --autoplay --report -");
            ASSERT_EQ(run.exitCode, 0) << run.output;
            const auto report = nlohmann::json::parse(run.output.substr(run.output.find('{')));
            EXPECT_EQ(report.at("result"), "win") << song << " " << difficulty;
            EXPECT_GT(report.at("playerNotes").get<int>(), 0) << song << " " << difficulty;
            EXPECT_EQ(report.at("sick"), report.at("playerNotes")) << song << " " << difficulty << "\n"
                                                                   << report.dump();
        }
    }
    // Songs whose tempo changes halfway (to 104 bpm from 128, and by three halves, where the old
    // grid misplaces the notes) or drifts (a new tempo every four bars), charted by the game
    // itself from the audio file.
    for (const char* render : {"changing", "three-halves", "drifting"}) {
        const std::string changing =
            (std::filesystem::path(SINGOFF_TEMPO_RENDERS) / (std::string(render) + ".ogg")).string();
        for (const char* difficulty : {"easy", "normal", "hard"}) {
            const ProgramRun run =
                runProgram(SINGOFF_GAME,
                           "--headless --data-dir " + quoted((folder.path() / "save").string()) + " --play " +
                               quoted(changing) + " --difficulty " + difficulty + " --autoplay --report -");
            ASSERT_EQ(run.exitCode, 0) << run.output;
            const auto report = nlohmann::json::parse(run.output.substr(run.output.find('{')));
            EXPECT_EQ(report.at("result"), "win") << render << " " << difficulty;
            EXPECT_GT(report.at("playerNotes").get<int>(), 0) << render << " " << difficulty;
            EXPECT_EQ(report.at("sick"), report.at("playerNotes")) << render << " " << difficulty << "\n"
                                                                   << report.dump();
        }
    }
}

// A tone that rings on at its level becomes a long note of whole sixteenths, ending a sixteenth
// before the next attack at the latest; a pluck that dies away stays a tap, and so does a tone too
// short for the game to draw as a trail.
TEST(ChartMaker, SustainedTonesBecomeLongNotesThatLeaveTheirLaneFree) {
    const Tempo tempo{.bpm = 120.0, .firstBeat = 0.0};
    Loudness loudness;
    loudness.rms.assign(2000, 0.01f);
    const auto ring = [&](double from, double to, float level) {
        for (auto f = static_cast<std::size_t>(from * 100); f < static_cast<std::size_t>(to * 100); ++f)
            loudness.rms[f] = level;
    };
    ring(1.0, 2.5, 0.5f); // rings 1.5 s, then fades
    ring(3.0, 3.1, 0.5f); // a pluck
    ring(4.0, 5.5, 0.4f); // rings into the next attack at 5.5
    ring(5.5, 5.6, 0.6f);
    ring(7.0, 7.3, 0.5f); // 0.3 s: a tap in the game
    std::vector<Onset> onsets;
    for (double t : {1.0, 3.0, 4.0, 5.5, 7.0})
        onsets.push_back({.time = t, .strength = 1.0f, .pitch = 0.5f});
    // A faint tick inside the first tone neither ends it nor starts a long note of its own.
    onsets.insert(onsets.begin() + 1, Onset{.time = 1.75, .strength = 0.2f, .pitch = 0.9f});
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        SCOPED_TRACE(difficulty);
        const std::vector<Placed> notes =
            placed(ChartMaker::Make(onsets, tempo, 20.0, difficulty, "rings", &loudness));
        std::vector<std::pair<double, double>> holds;
        for (const Placed& n : notes)
            holds.emplace_back(n.seconds, n.sustain);
        const std::vector<std::pair<double, double>> expected =
            difficulty == 3 ? std::vector<std::pair<double, double>>{{1.0, 1.5},   {1.75, 0.0}, {3.0, 0.0},
                                                                     {4.0, 1.375}, {5.5, 0.0},  {7.0, 0.0}}
                            : std::vector<std::pair<double, double>>{
                                  {1.0, 1.5}, {3.0, 0.0}, {4.0, 1.375}, {5.5, 0.0}, {7.0, 0.0}};
        // Easy keeps beats only, and the tick (off the beat) is not one; normal leaves the other
        // lanes quiet while a note is held; hard plays the tick beside the long note.
        EXPECT_EQ(holds, expected);
        expectFairLanes(notes, ChartMaker::Level(difficulty), difficulty);
    }
    // Without the loudness every note is a tap.
    for (const Placed& n : placed(ChartMaker::Make(onsets, tempo, 20.0, 3, "taps")))
        EXPECT_EQ(n.sustain, 0.0) << n.seconds;
}

// The phrases go to the opponent and the player in turn, skipping phrases without notes, so a
// long quiet passage never leaves one side without its turn.
TEST(ChartMaker, QuietPhrasesDoNotCostASideItsTurn) {
    std::vector<Onset> onsets;
    // 120 bpm: four-bar phrases of 8 s. Notes in the first and third phrases only.
    for (double t = 0.5; t < 8.0; t += 1.0)
        onsets.push_back({.time = t, .strength = 1.0f});
    for (double t = 16.5; t < 24.0; t += 1.0)
        onsets.push_back({.time = t, .strength = 1.0f});
    const std::vector<Placed> notes = placed(ChartMaker::Make(onsets, {.bpm = 120.0}, 32.0, 2, "gap"));
    ASSERT_FALSE(notes.empty());
    int opponent = 0, player = 0;
    for (const Placed& n : notes) {
        EXPECT_EQ(n.player, n.seconds > 16.0) << n.seconds;
        ++(n.player ? player : opponent);
    }
    EXPECT_GT(opponent, 0);
    EXPECT_GT(player, 0);
}

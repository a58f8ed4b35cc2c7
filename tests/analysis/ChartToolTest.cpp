/*
 * Runs the chart tool as a separate process and judges it by its exit code and its printed text.
 * Each test builds its audio in memory, saves it as a WAV in a temporary folder and passes the
 * quoted path on the command line, so the tool works from real files as it would for a user. The
 * start times that build the audio are also the expected answers. The last test goes one step
 * further and reads the written charts back through the chart reader.
 */
#include "PluckClip.h"
#include "RunProgram.h"
#include "chart/ChartReader.h"
#include "platform/TempFolder.h"
#include "platform/audio/WavWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {
ProgramRun chart(const std::string& arguments) {
    return runProgram(SINGOFF_CHART_TOOL, arguments);
}

// The times serve twice, as the attacks put into the audio and as the expected output, so a change
// here moves both together. The closest pair is 0.25 s apart, and the last attack leaves 0.4 s
// before the 2.5 s clip ends.
const std::vector<double> STARTS = {0.3, 0.55, 0.8, 1.25, 1.6, 2.1};

// The check on opening is an EXPECT because a function that returns a value cannot use ASSERT, so
// after a failed open the helper still carries on and returns the path. The writer is closed
// before the path is handed out, so that the tool finds a finished file.
std::string writeWav(const TempFolder& folder, const std::string& name, const platform::AudioClip& clip) {
    const std::string path = (folder.path() / name).string();
    platform::WavWriter writer;
    EXPECT_TRUE(writer.open(path, clip.sampleRate));
    writer.write(clip.samples.data(), static_cast<int>(clip.frames()));
    writer.close();
    return path;
}

std::string plucksWav(const TempFolder& folder) {
    return writeWav(folder, "plucks.wav", plucks(44100, 2, 2.5f, STARTS));
}
} // namespace

TEST(ChartTool, PrintsEveryOnsetOfAFileOnePerLine) {
    TempFolder folder;
    const ProgramRun run = chart("--onsets " + quoted(plucksWav(folder)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::istringstream lines(run.output);
    std::vector<double> times;
    // Reading stops at the end of the output or at the first word that is not a number, so stray
    // text among the times shows up as a wrong count below.
    for (double t = 0.0; lines >> t;)
        times.push_back(t);
    // This has to be an ASSERT, since the loop below indexes the printed times by the positions of
    // the expected ones.
    ASSERT_EQ(times.size(), STARTS.size()) << run.output;
    for (std::size_t i = 0; i < STARTS.size(); ++i)
        EXPECT_NEAR(times[i], STARTS[i], 0.006) << i;
}

TEST(ChartTool, ScoresTheOnsetsAgainstKnownTimes) {
    TempFolder folder;
    const std::string audio = plucksWav(folder);
    // One known onset the file does not have, one the detector will find that is not listed.
    const std::string known = folder.write("known.txt", "0.3\n0.55\n0.8\n1.25\n1.6\n1.9\n");
    const ProgramRun run = chart("--onsets " + quoted(audio) + " --against " + quoted(known));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Five of the six times match. The listed 1.9 and the detected 2.1 are 200 ms apart, far
    // outside the 50 ms window, so one counts as missed and the other as extra. Precision and
    // recall are then both 5/6 = 0.833, and so is F, their harmonic mean.
    EXPECT_NE(run.output.find("+-50 ms: precision 0.833 recall 0.833 F 0.833 (5 of 6 known, 6 found"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("+-25 ms:"), std::string::npos) << run.output;
}

TEST(ChartTool, PrintsTheTempoFirstBeatAndTempoChanges) {
    TempFolder folder;
    std::vector<double> beats;
    // Sixteen beats from 0.2 to 7.7 s, half a second apart, which makes 120 bpm with the first
    // beat at 0.2 s.
    for (double t = 0.2; t < 8.0; t += 0.5)
        beats.push_back(t);
    const platform::AudioClip clip = plucks(44100, 2, 8.5f, beats);
    const std::string path = (folder.path() / "pulse.wav").string();
    platform::WavWriter writer;
    ASSERT_TRUE(writer.open(path, clip.sampleRate));
    writer.write(clip.samples.data(), static_cast<int>(clip.frames()));
    writer.close();
    const ProgramRun run = chart("--tempo " + quoted(path));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    double bpm = 0.0, first = 0.0;
    // The return value is the number of values read, so 2 means that both the tempo and the first
    // beat were found in the expected wording.
    ASSERT_EQ(std::sscanf(run.output.c_str(), "%lf bpm, first beat at %lf s", &bpm, &first), 2) << run.output;
    EXPECT_NEAR(bpm, 120.0, 0.6);
    EXPECT_NEAR(first, 0.2, 0.02);
    // Each tempo change is looked for as a further line beginning with "at", so the absence of
    // that text means one tempo throughout.
    EXPECT_EQ(run.output.find("\nat "), std::string::npos) << "a steady pulse has no tempo change\n"
                                                           << run.output;

    // The composer's render that changes from 128 to 104 bpm at bar 16 (30 s in).
    const ProgramRun changing =
        chart("--tempo " + quoted((std::filesystem::path(SINGOFF_TEMPO_RENDERS) / "changing.ogg").string()));
    ASSERT_EQ(changing.exitCode, 0) << changing.output;
    double at = 0.0, after = 0.0;
    // Four values are needed here, the last two from the line of the change. The 30 s follow from
    // the bars: 16 bars of 4 beats at 128 bpm last 64 * 60 / 128 = 30 s.
    ASSERT_EQ(std::sscanf(changing.output.c_str(), "%lf bpm, first beat at %lf s\nat %lf s: %lf bpm", &bpm,
                          &first, &at, &after),
              4)
        << changing.output;
    EXPECT_NEAR(bpm, 128.0, 0.1);
    EXPECT_NEAR(at, 30.0, 0.02);
    EXPECT_NEAR(after, 104.0, 0.1);
}

TEST(ChartTool, BadInputExitsWithTwoNamingTheFile) {
    TempFolder folder;
    const std::string text = folder.write("notes.wav", "these are not samples");
    const std::string empty = folder.write("empty.ogg", "");
    const std::string audio = plucksWav(folder);
    const std::string broken = folder.write("broken.txt", "0.3\nlater\n");
    // Each message is searched for as a part of the output. For files that exist it includes the
    // full path and a colon, so a general complaint that does not say which file is at fault fails
    // the case.
    struct Case {
        std::string arguments, message;
    } cases[] = {
        {"", "no audio file given"},
        {"--onsets " + quoted(text), text + ": "},
        {"--tempo " + quoted(text), text + ": "},
        {"--onsets " + quoted(empty), empty + ": "},
        {"--onsets " + quoted((folder.path() / "gone.ogg").string()), "gone.ogg"},
        {"--onsets " + quoted(audio) + " --against " + quoted(broken), broken + ": not a list of times"},
        {"--onsets", "incomplete option --onsets"},
        {"--loud", "unknown or incomplete option --loud"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = chart(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
    }
    // Asking for help is not an error, so it exits with 0 where the cases above exit with 2.
    const ProgramRun help = chart("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--against REFERENCE"), std::string::npos) << help.output;
}

TEST(ChartTool, WritesOnlyChartsThePlayerCanPlay) {
    // What the game refuses to play from a file (silence, noise, a second of music) is refused here
    // too, with no chart written; a song too short for the opponent and the player to take turns is
    // the player's alone. Plucks on the beat of 120 bpm stand for music.
    const auto onBeats = [](float seconds) {
        // The last beat stays at least 0.2 s clear of the end. One second gets two plucks (0.25
        // and 0.75), five seconds get ten and twenty seconds get forty.
        std::vector<double> beats;
        for (double t = 0.25; t < seconds - 0.2; t += 0.5)
            beats.push_back(t);
        return plucks(44100, 2, seconds, beats);
    };
    // Both start as copies of the 20 s music, so they share its length and format and differ only
    // in the samples overwritten below. Their refusal therefore cannot come from being too short.
    platform::AudioClip silence = onBeats(20.0f), noise = onBeats(20.0f);
    std::fill(silence.samples.begin(), silence.samples.end(), 0.0f);
    std::uint32_t state = 1;
    for (float& sample : noise.samples) {
        // A fixed seed gives the same noise on each run, and the unsigned 32-bit state wraps
        // around by definition. The top 24 bits, 0 to 16777215, fit a float exactly; divided by
        // 8388608 and lowered by 1 they span -1 to just under 1, which the factor halves.
        state = state * 1664525u + 1013904223u;
        sample = 0.5f * (static_cast<float>(state >> 8) / 8388608.0f - 1.0f);
    }
    const struct {
        const char* name;
        platform::AudioClip clip;
        const char* says; // empty: the charts are written
    } cases[] = {
        {"silence", silence, "no notes to chart"},
        {"noise", noise, "no beat to chart"},
        {"a second", onBeats(1.0f), "only 1.0 s long, too short to chart"},
        {"five seconds", onBeats(5.0f), ""},
        {"twenty seconds", onBeats(20.0f), ""},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps the check for an empty output folder from seeing charts
        // written by an earlier one.
        TempFolder folder;
        const std::string audio = writeWav(folder, std::string(c.name) + ".wav", c.clip);
        const std::filesystem::path out = folder.path() / "charts";
        const ProgramRun run = chart(quoted(audio) + " -o " + quoted(out.string()));
        if (*c.says != '\0') {
            EXPECT_EQ(run.exitCode, 2) << c.name << "\n" << run.output;
            EXPECT_NE(run.output.find(audio + ": " + c.says), std::string::npos) << run.output;
            // The tool may or may not have created the output folder before it refused, and both
            // are accepted as long as no file is in it.
            EXPECT_TRUE(!std::filesystem::exists(out) || std::filesystem::is_empty(out)) << c.name;
            continue;
        }
        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
        for (const char* level : {"easy", "normal", "hard"}) {
            const auto read = readBattleChart((out / (std::string(c.name) + "-" + level + ".json")).string());
            ASSERT_TRUE(read) << read.error();
            // Only notes in sections marked mustHitSection count, as these are the player's. The
            // five-second song makes this matter: a four-bar phrase at 120 bpm lasts 8 s, so the
            // whole song fits in the first phrase, and giving that to the opponent would leave a
            // count of 0.
            std::size_t player = 0;
            for (const NoteBattle& section : read->song.notes)
                player += section.mustHitSection ? section.sectionNotes.size() : 0;
            EXPECT_GT(player, 0u) << c.name << " " << level;
        }
    }
}

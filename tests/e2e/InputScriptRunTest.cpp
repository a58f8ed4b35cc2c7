// --input: a bad script stops the run before anything plays; a good one's
// presses are judged at the instants they name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GameRun.h"

namespace {

// The temporary stream closes at the end of its statement, so the whole text is on disk before the
// path is handed to the binary.
std::string writeScript(const TempDataDir& dir, const std::string& text) {
    const auto path = (dir.path() / "presses.txt").string();
    std::ofstream(path) << text;
    return path;
}

struct BadScript {
    const char* name;
    const char* text; // nullptr: no file at all
    const char* line; // what the message names after the file
};

class InputScriptRunBadTest : public testing::TestWithParam<BadScript> {};

// Path and line are looked for as one joined string, so the message must print the path just as it
// was given. A null report shows that none was written, since runGame removes any older one first.
TEST_P(InputScriptRunBadTest, ExitsWithCode2NamingFileAndLineAndPlaysNothing) {
    const auto songs = builtInSongs();
    ASSERT_FALSE(songs.empty());
    TempDataDir dir;
    const std::string path =
        GetParam().text ? writeScript(dir, GetParam().text) : (dir.path() / "missing.txt").string();
    const GameRun run = runGame(dir, {"--play", songs.front(), "--input", path});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(path + GetParam().line), std::string::npos) << run.output;
    EXPECT_TRUE(run.report.is_null()) << run.report.dump(2);
}

INSTANTIATE_TEST_SUITE_P(Scripts, InputScriptRunBadTest,
                         testing::Values(BadScript{"MissingFile", nullptr, ":"},
                                         BadScript{"MalformedLine", "# ok\n100 0 down\n100 zero up\n", ":3:"},
                                         BadScript{"LaneOutside", "100 7 down\n", ":1:"},
                                         BadScript{"OutOfOrder", "300 1 down\n200 1 up\n", ":2:"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// A script that presses every player note of a song at its time + k ms, k
// cycling through KS, and lets each lane go before its next press (a long
// note once its trail has passed).
constexpr double KS[] = {-25, -15, -7, 0, 4, 9, 15, 25};

struct Scripted {
    std::string text;
    // The k of each press, in press order.
    std::vector<double> ks;
};

// Collects the player's notes in time order, gives each its k, works out when to let go, then
// writes all downs and ups as one script in time order. The returned ks are what the game should
// report, press by press.
Scripted pressEveryNote(const std::string& chartFile) {
    std::ifstream file(chartFile);
    const auto chart = nlohmann::json::parse(file);
    struct Press {
        double at;
        double k;
        int lane;
        double holdUntil;
    };
    std::vector<std::pair<double, std::pair<int, double>>> notes; // time, lane, sustain
    for (const auto& section : chart["song"]["notes"]) {
        // Player notes are taken from must-hit sections, lanes 0 to 3. The test compares the
        // number of presses with the number of reported errors, so this choice has to match the
        // notes the game counts.
        if (!section.value("mustHitSection", false))
            continue;
        for (const auto& note : section["sectionNotes"]) {
            const int lane = note[1].get<int>();
            if (lane < 0 || lane > 3)
                continue;
            notes.push_back({note[0].get<double>(), {lane, note[2].get<double>()}});
        }
    }
    // k is dealt out by index, so the notes must be in time order first; the stable sort keeps
    // notes at the same time in chart order.
    std::stable_sort(notes.begin(), notes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Press> presses;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double k = KS[i % std::size(KS)];
        const double sustain = notes[i].second.second;
        // A plain note at 1000 with k = -25 is pressed at 975 and let go at 1005. With a sustain
        // of 600 it is held until 975 + 600 + 400 = 1975.
        presses.push_back({notes[i].first + k, k, notes[i].second.first,
                           notes[i].first + k + (sustain > 440 ? sustain + 400 : 30)});
    }
    // The offsets can swap close neighbours: at 1000 with k = 25 and 1010 with k = -25, the
    // presses fall at 1025 and 985. Sorting again puts ks in the order in which the presses
    // happen.
    std::stable_sort(presses.begin(), presses.end(),
                     [](const Press& a, const Press& b) { return a.at < b.at; });
    // Each lane is let go before it is pressed again.
    for (std::size_t i = 0; i < presses.size(); ++i) {
        for (std::size_t j = i + 1; j < presses.size(); ++j) {
            if (presses[j].lane == presses[i].lane) {
                // The first match is the lane's nearest later press. A hold meant to last until
                // 1975 ends at 1499 if the lane is pressed again at 1500.
                presses[i].holdUntil = std::min(presses[i].holdUntil, presses[j].at - 1);
                break;
            }
        }
    }
    std::vector<std::pair<double, std::string>> lines;
    Scripted out;
    for (const Press& p : presses) {
        lines.push_back({p.at, std::to_string(p.lane) + " down"});
        lines.push_back({p.holdUntil, std::to_string(p.lane) + " up"});
        out.ks.push_back(p.k);
    }
    // The game refuses a script whose times go backwards, so downs and ups of all lanes are
    // merged. At equal times the stable sort keeps a press ahead of its own release.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    char time[32];
    for (const auto& [at, what] : lines) {
        std::snprintf(time, sizeof time, "%.3f", at);
        out.text += std::string(time) + " " + what + "\n";
    }
    return out;
}

// A difficulty as the command line and the chart file name it, with the speed that turns a timing
// error into a distance.
struct Level {
    const char* name;
    const char* suffix;
    // World units per second of the arrows at that difficulty: the lane's
    // 8.6 units in 2.4 s times the difficulty's factor.
    double speed;
};

class InputScriptTimingTest : public testing::TestWithParam<Level> {};

TEST_P(InputScriptTimingTest, EveryPressIsReportedAtItsOffsetAndJudgedByTheDistanceItGives) {
    const Level& level = GetParam();
    TempDataDir dir;
    const Scripted script = pressEveryNote(
        (dataFolder() / "Data" / (std::string("sunny-side") + level.suffix + ".json")).string());
    const std::string path = writeScript(dir, script.text);
    const GameRun run = runGame(dir, {"--play", "sunny-side", "--difficulty", level.name, "--input", path});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.report.is_object()) << run.output;
    const auto& errors = run.report["hitErrorsMs"];
    // The loop below indexes both lists together, so a missed or extra press has to stop the test
    // here.
    ASSERT_EQ(errors.size(), script.ks.size());
    int expected[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < script.ks.size(); ++i) {
        // Half a millisecond is far less than a 1/60 s frame, so judging a press at the frame's
        // time instead of the script's would fail here.
        EXPECT_NEAR(errors[i].get<double>(), script.ks[i], 0.5) << "press " << i;
        const double d = level.speed * std::abs(script.ks[i]) / 1000.0;
        // On hard the speed is about 5.12, so 25 ms is 0.128 units, the second grade, and 15 ms is
        // 0.077, the first. On easy, at about 3.58, even 25 ms is 0.090 and stays in the first.
        // These offsets reach neither of the last two grades, so both counts must be 0.
        ++expected[d < 0.1 ? 0 : d < 0.2 ? 1 : d < 0.3 ? 2 : 3];
    }
    EXPECT_EQ(run.report["sick"], expected[0]);
    EXPECT_EQ(run.report["good"], expected[1]);
    EXPECT_EQ(run.report["bad"], expected[2]);
    EXPECT_EQ(run.report["shit"], expected[3]);
    // With a single song played, the mean of the run has to equal that song's own.
    EXPECT_NEAR(run.report["meanErrorMs"].get<double>(), run.report["songs"][0]["meanErrorMs"].get<double>(),
                1e-9);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, InputScriptTimingTest,
                         testing::Values(Level{"easy", "-easy", 8.6 / 2.4},
                                         Level{"normal", "-normal", 8.6 / (2.4 * 0.85)},
                                         Level{"hard", "-hard", 8.6 / (2.4 * 0.7)}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

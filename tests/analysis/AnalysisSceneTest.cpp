/*
 * Runs the built game without a window and judges it by exit code, printed text and files. A
 * recording made with --analyse lands in the analysis folder of the given data directory, and
 * --demo plays notes stored there, so a demo needs a recording in the same directory first. The
 * live recording is also compared with what the offline tool makes of the same song.
 */
#include "AnalysisSamples.h"
#include "RunProgram.h"
#include "analysis/AnalysisAssetFiles.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// Puts --headless ahead of the arguments. Calls that need another program in front, or no such
// option, use runProgram directly.
ProgramRun game(const std::string& arguments) {
    return runProgram(SINGOFF_GAME, "--headless " + arguments);
}

// Key times must match exactly and values to within 1e-4. Counts are asserted before anything is
// indexed, and the first difference ends this function but not the test that called it.
void expectSameCurves(const std::vector<KeyCurve>& live, const std::vector<KeyCurve>& offline,
                      const char* what) {
    ASSERT_EQ(live.size(), offline.size()) << what;
    for (std::size_t c = 0; c < live.size(); ++c) {
        ASSERT_EQ(live[c].length(), offline[c].length()) << what << " curve " << c;
        for (int k = 0; k < live[c].length(); ++k) {
            ASSERT_EQ(live[c][k].time, offline[c][k].time) << what << " curve " << c << " key " << k;
            ASSERT_NEAR(live[c][k].value, offline[c][k].value, 1e-4f)
                << what << " curve " << c << " key " << k;
        }
    }
}
} // namespace

TEST(AnalysisScene, AHeadlessRecordingAgreesWithTheOfflineAnalyserKeyByKey) {
    TempFolder folder;
    const ProgramRun played = game("--data-dir " + quoted(folder.path().string()) + " --analyse " +
                                   quoted(sample("pulse.ogg")) + " --frames 1000");
    ASSERT_EQ(played.exitCode, 0) << played.output;
    // The offline assets have the same names as the live ones, so they go into a folder of their
    // own; in a shared one the second set would replace the first.
    const ProgramRun analysed =
        runProgram(SINGOFF_ANALYSE_TOOL,
                   quoted(sample("pulse.ogg")) + " -o " + quoted((folder.path() / "offline").string()));
    ASSERT_EQ(analysed.exitCode, 0) << analysed.output;

    auto live = AnalysisAssetFiles((folder.path() / "analysis").string()).LoadNotes("pulse_Notes");
    auto offline = AnalysisAssetFiles((folder.path() / "offline").string()).LoadNotes("pulse_Notes");
    ASSERT_TRUE(live) << live.error();
    ASSERT_TRUE(offline) << offline.error();
    const SO_Bands& liveBands = *(*live)->peaksData->bandsData;
    const SO_Bands& offlineBands = *(*offline)->peaksData->bandsData;
    // A lower limit on the recording's length, so two empty or very short sets of curves cannot
    // pass as agreeing.
    ASSERT_GT(liveBands.bands[0].length(), 170);
    expectSameCurves(liveBands.bands, offlineBands.bands, "bands");
    expectSameCurves(*liveBands.originalBands, *offlineBands.originalBands, "originalBands");
    expectSameCurves((*live)->peaksData->peaks, (*offline)->peaksData->peaks, "peaks");
    // Compared exactly, unlike the curves: the small differences allowed in their values must not
    // move, add or drop a note.
    EXPECT_EQ((*live)->notes, (*offline)->notes);
}

TEST(AnalysisScene, TheDemoPlaysStoredNotesAndNeedsThem) {
    TempFolder folder;
    const std::string dataDir = " --data-dir " + quoted(folder.path().string());
    // Runs while the data directory is still empty, so it has to come before the recording below.
    // The message names the song by its stem, without the extension.
    const ProgramRun missing = game(dataDir + " --demo " + quoted(sample("pulse.ogg")) + " --frames 10");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("no stored notes for pulse"), std::string::npos) << missing.output;

    // Stores the notes that both later demo runs read from this directory.
    ASSERT_EQ(game(dataDir + " --analyse " + quoted(sample("pulse.ogg")) + " --frames 1000").exitCode, 0);
    const std::string shot = (folder.path() / "demo.png").string();
    const ProgramRun demo = game(dataDir + " --demo " + quoted(sample("pulse.ogg")) + " --screenshot " +
                                 quoted(shot) + " --at 2");
    EXPECT_EQ(demo.exitCode, 0) << demo.output;
    EXPECT_TRUE(std::filesystem::exists(shot));

    // Without a frame limit a headless demo ends with its song (the cap only catches a hang).
    const ProgramRun whole = runProgram("timeout", "120 " + quoted(SINGOFF_GAME) + " --headless" + dataDir +
                                                       " --demo " + quoted(sample("pulse.ogg")));
    EXPECT_EQ(whole.exitCode, 0) << whole.output;
}

TEST(AnalysisScene, ASongThatCannotBeReadIsReported) {
    TempFolder folder;
    const std::string text = folder.write("words.ogg", "not a song");
    const ProgramRun run =
        game("--data-dir " + quoted(folder.path().string()) + " --analyse " + quoted(text));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("words.ogg"), std::string::npos) << run.output;
    // The song fails before anything is stored: not even the folder for recordings may appear.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "analysis"));
    // Asking for both modes at once is a command-line error and exits with 2, where a song that
    // cannot be read exits with 1.
    const ProgramRun both = game("--analyse a --demo a");
    EXPECT_EQ(both.exitCode, 2);
    const ProgramRun help = runProgram(SINGOFF_GAME, "--help");
    EXPECT_NE(help.output.find("--analyse NAME"), std::string::npos);
    EXPECT_NE(help.output.find("--demo NAME"), std::string::npos);
}

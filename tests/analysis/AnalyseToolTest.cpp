/*
 * Runs the offline analyser as a separate program and judges it by its exit code, its printed text
 * and the files it leaves. Assets go into temporary folders and are read back through
 * AnalysisAssetFiles, so the stored form is tested along with the analysis. Small helpers make the
 * damaged inputs: a sample cut short, and a WAV header with no audio behind it.
 */
#include "AnalysisSamples.h"
#include "RunProgram.h"
#include "analysis/AnalysisAssetFiles.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
ProgramRun analyse(const std::string& arguments) {
    return runProgram(SINGOFF_ANALYSE_TOOL, arguments);
}

// The first `bytes` bytes of a sample, as a file cut off in transfer.
std::string truncatedCopy(const TempFolder& folder, const char* name, std::size_t bytes) {
    std::ifstream in(sample(name), std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // At least half of the sample is dropped, even when it is shorter than `bytes`: a 30000-byte
    // file asked for 20000 keeps 15000. The prefix goes before the name, so the extension stays.
    return folder.write(std::string("cut-") + name, data.substr(0, std::min(bytes, data.size() / 2)));
}

// The header of a WAV file announcing `seconds` of 8 kHz mono 8-bit audio, without the audio.
std::string wavHeader(std::uint32_t seconds) {
    // WAV numbers are stored lowest byte first, so 8000 (0x1F40) becomes 40 1F 00 00. Shifting
    // gives that order on any machine.
    const auto le32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                           static_cast<char>((v >> 16) & 0xff), static_cast<char>(v >> 24)};
    };
    // One channel of one byte at 8000 Hz makes 8000 bytes a second, so 3601 seconds announce
    // 28808000 bytes. The product fits 32 bits up to 536870 seconds.
    const std::uint32_t data = seconds * 8000;
    // The explicit length 4 keeps the zero bytes of the literals, where a plain C string would end
    // at the first one. The 36 counts what follows the RIFF size field ahead of the audio: 4 for
    // WAVE, 24 for the format chunk and 8 for the data chunk's header.
    return "RIFF" + le32(36 + data) + "WAVEfmt " + le32(16) + std::string("\x01\x00\x01\x00", 4) +
           le32(8000) + le32(8000) + std::string("\x01\x00\x08\x00", 4) + "data" + le32(data);
}

std::size_t filesIn(const std::filesystem::path& folder) {
    // A directory_iterator throws on a folder that does not exist. Counting it as zero lets the
    // bad-input test ask about an output folder that was never made.
    if (!std::filesystem::exists(folder))
        return 0;
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}
} // namespace

TEST(AnalyseTool, WritesTheThreeAssetsOfASong) {
    TempFolder folder;
    const auto out = folder.path() / "assets";
    const ProgramRun run =
        analyse("'" + sample("pulse.ogg") + "' --bpm 120 --base-band 6 --fill-gap -o '" + out.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // An exact count, so a stray temporary file beside the three assets fails too.
    EXPECT_EQ(filesIn(out), 3u);
    auto notes = AnalysisAssetFiles(out.string()).LoadNotes("pulse_Notes");
    ASSERT_TRUE(notes) << notes.error();
    EXPECT_EQ((*notes)->bpm, 120);
    EXPECT_EQ((*notes)->baseBand, 6);
    EXPECT_TRUE((*notes)->fillTheGap);
    EXPECT_FALSE((*notes)->notes.empty());
    EXPECT_FALSE((*notes)->peaksData->bandsData->smooth);
    // Ties the printed summary to the stored file: the count in the text must be that of the notes
    // just loaded.
    EXPECT_NE(run.output.find(std::to_string((*notes)->notes.size()) + " notes at 120 bpm"),
              std::string::npos)
        << run.output;

    // Writes into the same folder under the same asset names, so the bands loaded next show that
    // this run replaced the unsmoothed ones.
    ASSERT_EQ(analyse("'" + sample("pulse.ogg") + "' --smooth -o '" + out.string() + "'").exitCode, 0);
    auto bands = AnalysisAssetFiles(out.string()).LoadBands("pulse_Bands");
    ASSERT_TRUE(bands) << bands.error();
    EXPECT_TRUE((*bands)->smooth);
    EXPECT_EQ((*bands)->bands, *(*bands)->smoothedBands);
    // Without this, smoothing that changed nothing would pass the line above.
    EXPECT_NE((*bands)->bands, *(*bands)->originalBands);
}

TEST(AnalyseTool, AnalysableOddFilesSucceed) {
    struct Case {
        const char* file;
        bool peaks;
    } cases[] = {{"silent.wav", false}, {"mono8k.wav", true}};
    for (const Case& c : cases) {
        TempFolder folder;
        const ProgramRun run = analyse("'" + sample(c.file) + "' -o '" + folder.path().string() + "'");
        ASSERT_EQ(run.exitCode, 0) << c.file << ": " << run.output;
        // Assets are named after the file's stem: silent.wav gives silent_Notes.
        const std::string song = std::filesystem::path(c.file).stem().string();
        auto notes = AnalysisAssetFiles(folder.path().string()).LoadNotes(song + "_Notes");
        ASSERT_TRUE(notes) << notes.error();
        EXPECT_EQ((*notes)->peaksData->GetTotalPeaks() > 0, c.peaks) << c.file;
        if (!c.peaks) {
            EXPECT_TRUE((*notes)->notes.empty()) << c.file;
        }
    }
}

TEST(AnalyseTool, BadInputExitsWithTwoAndWritesNothing) {
    TempFolder folder;
    const std::string empty = folder.write("empty.ogg", "");
    const std::string text = folder.write("notes.ogg", "these are not sounds\n");
    // One second over the hour, with no audio after the header. The expected message is about the
    // length, so the announced length has to be refused before the absent audio is reported.
    const std::string hour = folder.write("hour.wav", wavHeader(3601));
    struct Case {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"", "no audio file given"},
        {"'" + empty + "'", empty + ": "},
        {"'" + text + "'", text + ": "},
        {"'" + truncatedCopy(folder, "pulse.ogg", 20000) + "'", "truncated"},
        {"'" + truncatedCopy(folder, "silent.wav", 60000) + "'", "truncated"},
        {"'" + (folder.path() / "missing.ogg").string() + "'", "missing.ogg"},
        {"'" + hour + "'", "hour.wav: audio longer than an hour"},
        {"'" + sample("pulse.ogg") + "' --bpm 10", "--bpm needs a whole number from 30 to 300"},
        {"'" + sample("pulse.ogg") + "' --base-band 12", "--base-band needs a band from 0 to 11"},
        {"'" + sample("pulse.ogg") + "' --loud", "unknown option --loud"},
    };
    const auto out = folder.path() / "assets";
    for (const Case& c : cases) {
        // The output option is added to every case, so the first one shows that -o alone does not
        // stand in for an audio file.
        const ProgramRun run = analyse(c.arguments + " -o '" + out.string() + "'");
        EXPECT_EQ(run.exitCode, 2) << c.arguments << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << ": " << run.output;
        // The cases share one output folder, so a file written by an earlier case fails this check
        // for the later ones as well.
        EXPECT_EQ(filesIn(out), 0u) << c.arguments;
    }
}

TEST(AnalyseTool, HelpDescribesTheOptions) {
    const ProgramRun run = analyse("--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--bpm", "--base-band", "--fill-gap", "--smooth", "-o DIR"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

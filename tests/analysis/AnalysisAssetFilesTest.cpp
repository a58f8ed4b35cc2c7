/*
 * Saves a linked set of bands, peaks and notes as JSON files and checks what AnalysisAssetFiles
 * reads back. A notes file leads to its peaks and a peaks file to its bands by asset name, so
 * loading the notes brings in the whole chain. The other tests feed it an older form, malformed
 * files and names that point outside the folder, and check that a failed save leaves the stored
 * set alone.
 */
#include "analysis/AnalysisAssetFiles.h"
#include "analysis/ConstantKey.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// Three linked assets with every field away from its default.
struct Chain {
    std::shared_ptr<SO_Bands> bands = std::make_shared<SO_Bands>();
    std::shared_ptr<SO_Peaks> peaks = std::make_shared<SO_Peaks>();
    std::shared_ptr<SO_Notes> notes = std::make_shared<SO_Notes>();

    // Built from the bottom up: the bands are filled and saved before the peaks take them, and the
    // peaks are settled before the notes take those. Changing a lower asset after the one above it
    // was initialised could leave the two out of step.
    Chain() {
        bands->name = "song_Bands";
        bands->Init("Music/song", 3.5f, 12, true);
        std::array<float, 12> values{};
        // Thirty keys, 1/60 of a second apart. Their times rise strictly, which the loader demands
        // of every curve.
        for (int k = 0; k < 30; ++k) {
            // In sevenths, band 0 runs 0, 5, 3, 1, 6, 4, 2 and then repeats; the other bands
            // follow the same cycle shifted. The repeated tops give the peak search something to
            // find, and values stay between 0 and 6/7.
            for (int b = 0; b < 12; ++b)
                values[static_cast<std::size_t>(b)] = static_cast<float>((k * 5 + b) % 7) / 7.0f;
            bands->Add(static_cast<float>(k) / 60.0f, values);
        }
        bands->initSpeed = -0.03f;
        bands->accelerator = 1.7f;
        bands->Save();
        peaks->name = "song_Peaks";
        peaks->Init(bands);
        peaks->enables[4] = false;
        peaks->minPeakValues[2] = 0.35f;
        // Comes after both edits above, so that what it works out uses the new switches and
        // threshold and not those Init saw.
        peaks->Invalidate();
        notes->name = "song_Notes";
        notes->Init(peaks);
        notes->bpm = 150;
        notes->baseBand = 1;
        notes->fillTheGap = true;
        notes->OnChangeBpm();
        // Set by hand after OnChangeBpm, so that call cannot overwrite it. The round-trip test
        // expects exactly this value back.
        notes->avgInterval = 0.25f;
        notes->CalculateGraph();
    }
};

// Returns void because ASSERT_TRUE needs that. A failure here leaves only this helper, and the
// calling test carries on.
void saveAll(const AnalysisAssetFiles& files, const Chain& chain) {
    const platform::Status saved = files.SaveAll(*chain.bands, *chain.peaks, *chain.notes);
    ASSERT_TRUE(saved) << saved.error();
}
} // namespace

TEST(AnalysisAssetFiles, AssetsReadBackAsTheyWereSaved) {
    TempFolder folder;
    const AnalysisAssetFiles files(folder.path().string());
    const Chain chain;
    // With no peaks, the comparisons of peaks below would agree on empty data and prove little.
    ASSERT_GT(chain.peaks->totalPeaks, 0);
    saveAll(files, chain);

    auto notes = files.LoadNotes("song_Notes");
    ASSERT_TRUE(notes) << notes.error();
    // Only the notes are loaded by name. The peaks and bands checked below are reached through
    // their pointers, which tests the stored references too.
    const SO_Notes& n = **notes;
    EXPECT_EQ(n.name, "song_Notes");
    // Floats are compared exactly here and below, so the JSON text must carry enough digits to
    // give back the same bits.
    EXPECT_EQ(n.notes, chain.notes->notes);
    EXPECT_EQ(n.bpm, 150);
    EXPECT_EQ(n.baseBand, 1);
    EXPECT_TRUE(n.fillTheGap);
    EXPECT_EQ(n.minInterval, chain.notes->minInterval);
    EXPECT_EQ(n.avgInterval, 0.25f);
    EXPECT_EQ(n.notesGraph, chain.notes->notesGraph);

    const SO_Peaks& p = *n.peaksData;
    EXPECT_EQ(p.name, "song_Peaks");
    EXPECT_EQ(p.enables, chain.peaks->enables);
    EXPECT_EQ(p.minPeakValues, chain.peaks->minPeakValues);
    EXPECT_EQ(p.peaks, chain.peaks->peaks);
    EXPECT_EQ(p.countPeaks, chain.peaks->countPeaks);
    EXPECT_EQ(p.totalPeaks, chain.peaks->totalPeaks);
    EXPECT_EQ(p.mostPeaksInABand, chain.peaks->mostPeaksInABand);
    EXPECT_EQ(p.bandWithMostPeaks, chain.peaks->bandWithMostPeaks);

    const SO_Bands& b = *p.bandsData;
    EXPECT_EQ(b.name, "song_Bands");
    EXPECT_EQ(b.audioSourceName, "Music/song");
    EXPECT_EQ(b.originalDuration, 3.5f);
    EXPECT_EQ(b.encodingProgress, chain.bands->encodingProgress);
    EXPECT_EQ(b.bands, chain.bands->bands);
    EXPECT_TRUE(b.smooth);
    EXPECT_EQ(b.initSpeed, -0.03f);
    EXPECT_EQ(b.accelerator, 1.7f);
    EXPECT_EQ(b.originalBands, chain.bands->originalBands);
    EXPECT_EQ(b.smoothedBands, chain.bands->smoothedBands);

    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().extension(), ".json") << "left behind: " << entry.path();
}

TEST(AnalysisAssetFiles, AnAssetOfTheFirstFormHasNoCurveSets) {
    TempFolder folder;
    // Most members are absent and there is one curve instead of twelve; the file must still load.
    // The missing curve sets come back as empty optionals, not as empty lists.
    folder.write("old.json", R"({"audioSourceName":"a","bands":[[{"time":0,"value":0.5}]]})");
    auto bands = AnalysisAssetFiles(folder.path().string()).LoadBands("old");
    ASSERT_TRUE(bands) << bands.error();
    EXPECT_FALSE((*bands)->originalBands.has_value());
    EXPECT_EQ((*bands)->bands[0][0].value, 0.5f);
}

TEST(AnalysisAssetFiles, AMalformedFileNamesTheFileAndTheMember) {
    struct Case {
        // With peaksText null the bands file itself is loaded. Otherwise p.json is loaded and
        // b.json is there for it to refer to.
        const char* name;
        const char* bandsText;
        const char* peaksText;
        std::string expected;
    } cases[] = {
        {"not JSON", "{", nullptr, "b.json: "},
        {"not an object", "[1]", nullptr, "b.json: document: expected an object"},
        {"wrong type", R"({"originalDuration":"long"})", nullptr,
         "b.json: originalDuration: expected a number"},
        {"key without a time", R"({"bands":[[{"value":1}]]})", nullptr, "b.json: bands[0][0].time: missing"},
        {"bad tangent", R"({"bands":[[{"time":0,"value":1,"inTangent":"steep"}]]})", nullptr,
         "b.json: bands[0][0].inTangent: expected a number"},
        {"keys out of order", R"({"bands":[[{"time":1,"value":0},{"time":1,"value":1}]]})", nullptr,
         "b.json: bands[0][1].time: keys must be in strictly rising time order"},
        {"peaks without their bands", "{}", R"({"peaks":[]})",
         "p.json: bandsData: expected the name of an asset"},
        {"a reference that leaves the folder", "{}", R"({"bandsData":"../b"})",
         "p.json: bandsData: '../b' is not a valid analysis asset name"},
        {"a broken referenced file", R"({"smooth":3})", R"({"bandsData":"b"})", "p.json: bandsData: "},
        {"per-band arrays of different sizes", "{}", R"({"bandsData":"b","peaks":[[]],"enables":[]})",
         "p.json: enables: 0 entries, expected 1"},
    };
    // Each case gets its own folder, so no file of an earlier case can satisfy a reference. When a
    // referenced file is broken, the error still starts with p.json, the file that was asked for.
    for (const Case& c : cases) {
        TempFolder folder;
        const AnalysisAssetFiles files(folder.path().string());
        folder.write("b.json", c.bandsText);
        std::string error;
        if (c.peaksText) {
            folder.write("p.json", c.peaksText);
            auto peaks = files.LoadPeaks("p");
            ASSERT_FALSE(peaks) << c.name;
            error = peaks.error();
        } else {
            auto bands = files.LoadBands("b");
            ASSERT_FALSE(bands) << c.name;
            error = bands.error();
        }
        // Joining an empty name adds the trailing separator, so the check below matches the whole
        // folder name and not just the start of a longer one.
        const std::string file = (folder.path() / "").string();
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the error begins with the folder's path.
        EXPECT_EQ(error.rfind(file, 0), 0u) << c.name << ": " << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
    TempFolder folder;
    auto missing = AnalysisAssetFiles(folder.path().string()).LoadBands("nothing");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("nothing.json: file missing"), std::string::npos) << missing.error();
}

TEST(AnalysisAssetFiles, SavingOverAnAssetReplacesItWhole) {
    TempFolder folder;
    const AnalysisAssetFiles files(folder.path().string());
    Chain chain;
    saveAll(files, chain);
    // A single value in place of the computed list: reading back exactly this one shows that
    // nothing of the old list stayed.
    chain.notes->notes = {7.0f};
    ASSERT_TRUE(files.SaveNotes(*chain.notes));
    EXPECT_EQ((*files.LoadNotes("song_Notes"))->notes, std::vector<float>{7.0f});

    SO_Notes badName;
    badName.name = "../escape";
    EXPECT_FALSE(files.SaveNotes(badName));
    // Joined to the folder, the bad name would land one level up, so that is where a stray file is
    // looked for.
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "escape.json"));

    // A set whose last asset cannot be written leaves the stored set as it was, with no stray files.
    chain.bands->originalDuration = 99.0f;
    EXPECT_FALSE(files.SaveAll(*chain.bands, *chain.peaks, badName));
    // The bands in memory already say 99, and they are valid. Still finding 3.5 shows that they
    // were not put in place before the notes were refused.
    EXPECT_EQ((*files.LoadBands("song_Bands"))->originalDuration, 3.5f);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().extension(), ".json") << "left behind: " << entry.path();
}

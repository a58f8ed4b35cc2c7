/*
 * Checks how a name stem and difficulty suffix become a chart file path, and how the song id alone
 * decides which record form that file is parsed into. The first tests compare plain values and
 * need no files. The last one writes two files to a temporary folder and goes through
 * readChartFor, so path, form choice and error text are checked together.
 */
#include "chart/ChartPath.h"
#include "chart/ChartReader.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

TEST(ChartPath, StemNameAndSuffix) {
    EXPECT_EQ(chartRelativePath("tutorial", "-hard"), "Data/tutorial-hard.json");
    EXPECT_EQ(chartRelativePath("99", "-normal"),
              "Data/99-normal.json"); // an id without a name is named by its number
}

TEST(ChartPath, FullPathIsUnderTheDataFolder) {
    EXPECT_EQ(chartPath("/data", "tutorial", "-hard"), "/data/Data/tutorial-hard.json");
}

TEST(ChartPath, FormChosenByIdAlone) {
    // A negative id such as -1 is not rejected; it takes the battle form like the other ids
    // outside the four.
    for (int id = -1; id <= 100; ++id) {
        const bool v4 = id == 23 || id == 24 || id == 25 || id == 32;
        EXPECT_EQ(usesVersion4Form(id), v4) << id;
    }
}

TEST(ChartPath, ReadChartForPicksFormAndFile) {
    TempFolder dir;
    const std::string folder = dir.path().string();
    // The same version-4 document, stored for a battle-form id and a version-4 id.
    const std::string text = R"({"song": {"stage": "roof", "notes": [{"sectionNotes": [[1, 2, 0]]}]}})";
    dir.write("Data/paper-planes-easy.json", text);
    dir.write("Data/lazy-river-hard.json", text);

    const auto v4 = readChartFor(folder, 23, "paper-planes", "-easy");
    ASSERT_TRUE(v4.ok()) << v4.error();
    ASSERT_TRUE(std::holds_alternative<Version4::Root>(*v4));
    EXPECT_EQ(std::get<Version4::Root>(*v4).song.stage, "roof");

    const auto battle = readChartFor(folder, 8, "lazy-river", "-hard");
    ASSERT_TRUE(battle.ok()) << battle.error();
    ASSERT_TRUE(std::holds_alternative<RootBattle>(*battle));
    EXPECT_EQ(std::get<RootBattle>(*battle).song.notes.size(), 1u);

    // Only the -hard file exists for this stem, so the suffix alone makes the lookup fail.
    const auto missing = readChartFor(folder, 8, "lazy-river", "-normal");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("Data/lazy-river-normal.json: file missing"), std::string::npos)
        << missing.error();
}

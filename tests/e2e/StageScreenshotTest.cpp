// A picture of a song in play shows the stage: the three characters, the
// receptors and the health bar. Checked by the
// colours each part is drawn in, in the part of the screen it stands in, both
// headless and in a window (under xvfb-run, when the machine has it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "GameRun.h"
#include "platform/render/PictureFile.h"

namespace {

struct Rgb {
    int r, g, b;
};

struct Region {
    int x0, y0, x1, y1;
};

struct Feature {
    const char* what;
    Region where;
    std::function<bool(Rgb)> looksLike;
    int atLeast;
};

int countIn(const platform::Picture& shot, Region region, const std::function<bool(Rgb)>& looksLike) {
    int count = 0;
    for (int y = region.y0; y < region.y1; ++y) {
        for (int x = region.x0; x < region.x1; ++x) {
            const std::uint8_t* p = &shot.pixels[(static_cast<std::size_t>(y) * shot.width + x) * 4];
            if (looksLike({p[0], p[1], p[2]}))
                ++count;
        }
    }
    return count;
}

// Four seconds into the song (song time, however long start-up took), the
// opponent is singing his first phrase and the player's first notes are on
// their way.
std::string shoot(const TempDataDir& dir, bool windowed) {
    const std::string picture = (dir.path() / "stage.png").string();
    std::string command = windowed ? "xvfb-run -a -s '-screen 0 1280x720x24' " : "";
    command += std::string("'") + SINGOFF_BINARY + "'" + (windowed ? "" : " --headless") + " --data-dir '" +
               dir.path().string() + "' --play sunny-side --autoplay --screenshot '" + picture +
               "' --at 4 > /dev/null 2>&1";
    return std::system(command.c_str()) == 0 ? picture : std::string{};
}

void expectTheStage(const std::string& file) {
    ASSERT_FALSE(file.empty()) << "the game did not write its picture";
    const auto shot = platform::loadPictureFile(file);
    ASSERT_TRUE(shot.ok()) << shot.error();
    const platform::Picture& picture = **shot;
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 720);
    const Feature features[] = {
        {"the player's orange hoodie, right",
         {853, 300, 1280, 720},
         [](Rgb c) { return c.r > 200 && c.g > 100 && c.g < 180 && c.b < 90; },
         2000},
        {"the partner's mint hair, centre",
         {427, 100, 853, 400},
         [](Rgb c) { return c.g > 190 && c.b > 160 && c.g > c.r + 40; },
         800},
        {"the opponent's blue jeans, left",
         {0, 360, 427, 720},
         [](Rgb c) { return c.b > 140 && c.r < 110 && c.b > c.r + 60; },
         1500},
        {"the health bar's red side",
         {360, 540, 920, 620},
         [](Rgb c) { return c.r > 190 && c.g < 90 && c.b < 110; },
         1000},
        {"the health bar's green side",
         {360, 540, 920, 620},
         [](Rgb c) { return c.g > 170 && c.r < 120 && c.b < 140; },
         1000},
        {"the grey receptors, top",
         {460, 60, 820, 150},
         [](Rgb c) { return std::abs(c.r - c.g) < 20 && std::abs(c.g - c.b) < 25 && c.r > 90 && c.r < 200; },
         1500},
    };
    for (const Feature& f : features) {
        const int found = countIn(picture, f.where, f.looksLike);
        EXPECT_GE(found, f.atLeast) << f.what;
    }
}

TEST(StageScreenshotTest, AHeadlessPictureShowsTheWholeStage) {
    TempDataDir dir;
    expectTheStage(shoot(dir, false));
}

TEST(StageScreenshotTest, AWindowedPictureShowsTheWholeStage) {
    // The display libraries keep memory the leak checker would report.
    if (!SINGOFF_E2E_FULL_MATRIX)
        GTEST_SKIP() << "the windowed run is left to the optimised build";
    // A window runs on the wall clock, and under emulation the loader alone
    // outlasts the seven seconds.
    if (SINGOFF_E2E_EMULATED)
        GTEST_SKIP() << "the windowed run follows the wall clock, which emulation slows tenfold";
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "no xvfb-run on this machine";
    TempDataDir dir;
    expectTheStage(shoot(dir, true));
}

// A song the player lets fail stops short of --at; the run still ends, with the
// picture taken when the song would have got there and a notice saying so. The
// fail popup stops the game's scaled clock, which once kept the run waiting for
// ever; `timeout` turns such a wait into a loud failure.
TEST(StageScreenshotTest, ASongThatFailsBeforeTheTimeAskedIsStillPictured) {
    TempDataDir dir;
    const std::string picture = (dir.path() / "failed.png").string();
    const std::string said = (dir.path() / "said.txt").string();
    const std::string command = std::string("timeout 600 '") + SINGOFF_BINARY + "' --headless --data-dir '" +
                                dir.path().string() + "' --play sunny-side --screenshot '" + picture +
                                "' --at 90 > /dev/null 2> '" + said + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << "the run did not end by itself";
    const auto shot = platform::loadPictureFile(picture);
    ASSERT_TRUE(shot.ok()) << shot.error();
    std::ifstream notice(said);
    const std::string text((std::istreambuf_iterator<char>(notice)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("the song stopped at"), std::string::npos) << text;
    EXPECT_NE(text.find("short of --at 90.0 s"), std::string::npos) << text;
}

} // namespace

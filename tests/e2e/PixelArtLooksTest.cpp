// A pixel-art song dresses the whole lane row and the player's icon in pixel art, pressed
// receptors and lane glows included; every other song keeps the smooth pictures.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HomeGame.h"
#include "app/CommandLine.h"
#include "gameplay/GameManger.h"
#include "gameplay/TargetArrow.h"
#include "platform/render/Picture.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace {

// Each case launches the game into one song, waits until its progress reports a start, then
// gathers picture names from the four lanes into sets and reads the HUD's player icon. The set
// sizes prove the pictures differ from one another, while the folder inside each name tells the
// art style. Style checks compare against pixelArt in both directions, so a smooth song fails if a
// receptor, glow or icon comes from the pixel folders.
struct LooksCase {
    const char* song;
    bool pixelArt;
};

class PixelArtLooks : public ::testing::TestWithParam<LooksCase> {};

// A missing renderer or picture yields an empty name instead of a null dereference; for a
// receptor, the "receptor_" search then fails.
std::string pictureName(const platform::SpriteRenderer* sprite) {
    return sprite != nullptr && sprite->picture != nullptr ? sprite->picture->name : std::string{};
}

TEST_P(PixelArtLooks, ReceptorsGlowsAndPlayerIconFollowTheSongsArtStyle) {
    const LooksCase c = GetParam();
    HomeGame game(false, [&](CommandLine& line) { line.play = c.song; });
    ASSERT_TRUE(game.runUntil(
        [] { return GameManger::THIS.get() != nullptr && GameManger::THIS->progress().isStart; }, 10.0f));

    // Everything a lane shows: its receptor at rest and held down for a frame (the
    // receptor's animation swaps the picture), and its glow.
    std::set<std::string> receptors;
    std::set<std::string> glows;
    auto& manager = *GameManger::THIS;
    for (int lane = 0; lane < 4; ++lane) {
        const SongLane& at = manager.hud().lanes[static_cast<std::size_t>(lane)];
        const TargetArrow* receptor = at.receptor.get();
        ASSERT_TRUE(receptor != nullptr && receptor->visual && at.mask);
        // The renderer is fetched once and read twice, because a press changes its picture.
        const auto* sprite = receptor->visual->getComponent<platform::SpriteRenderer>();
        receptors.insert(pictureName(sprite));
        manager.PressLane(lane);
        game.runUntil([] { return true; }, 1.0f);
        receptors.insert(pictureName(sprite));
        manager.ReleaseLane(lane);
        game.runUntil([] { return true; }, 1.0f);
        glows.insert(pictureName(at.mask->object().getComponent<platform::SpriteRenderer>()));
    }
    // Sets drop duplicates, so one lane whose picture stayed the same when pressed would leave 7
    // names, not 8.
    EXPECT_EQ(receptors.size(), 8u) << "four lanes, resting and pressed";
    EXPECT_EQ(glows.size(), 4u);

    const std::string pixelFolder = "art/pixel/arrows/";
    for (const std::string& name : receptors) {
        EXPECT_EQ(name.find(pixelFolder) != std::string::npos, c.pixelArt) << name;
        EXPECT_NE(name.find("receptor_"), std::string::npos) << name;
    }
    for (const std::string& name : glows)
        EXPECT_EQ(name.find(pixelFolder) != std::string::npos, c.pixelArt) << name;

    const platform::Image* icon = GameManger::THIS->hud().imgMain.get();
    ASSERT_TRUE(icon != nullptr && icon->picture != nullptr);
    EXPECT_EQ(icon->picture->name.find("art/pixel/icons/Player") != std::string::npos, c.pixelArt)
        << icon->picture->name;
}

INSTANTIATE_TEST_SUITE_P(Songs, PixelArtLooks,
                         ::testing::Values(LooksCase{"pixel-panic", true}, LooksCase{"final-boss", true},
                                           LooksCase{"sunny-side", false}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so "pixel-panic" becomes "pixelpanic". Names must
                             // stay unique once the hyphens are gone.
                             std::string name = info.param.song;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace

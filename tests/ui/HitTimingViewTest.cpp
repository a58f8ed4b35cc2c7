// The result popups' timing card: what it says, and when it offers to move the offset.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"
#include "platform/render/Picture.h"
#include "platform/render/PictureFile.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/Templates.h"
#include "scenes/TemplatesUi.h"
#include "state/PlayerOptions.h"
#include "ui/GameWorld.h"
#include "ui/HitTimingView.h"
#include "ui/Popup_FailGame.h"
#include "ui/Popup_WinGame.h"

namespace {

// A bare timing view with just the mean text and the adjust button wired, enough for the tests of
// wording and offer. The objects belong to the world's engine, so the view is valid for as long as
// the card.
struct Card {
    GameWorld world;
    HitTimingView* view = nullptr;
    Card() {
        auto& root = world.engine.createObject("Timing");
        view = &root.addComponent<HitTimingView>();
        view->txtMean =
            platform::Ref<platform::Text>(&world.engine.createObject("Mean").addComponent<platform::Text>());
        view->btnAdjust = platform::Ref<platform::Button>(
            &world.engine.createObject("Adjust").addComponent<platform::Button>());
    }
};

// The cases sit close to the limits: 30 presses at 12 ms earn an offer where 29 do not, and 9.5 ms
// reads as "10 ms late" yet offers nothing. An early mean gives a negative offer, and no presses
// at all must still give a text.
TEST(HitTimingViewTest, OffersTheMeanAsAnOffsetOnlyWhenItIsClearlyOffOverEnoughPresses) {
    struct Case {
        int presses;
        float errorMs;
        int offered;
        const char* says;
    };
    for (const Case c :
         {Case{30, 12.0f, 12, "You hit 12 ms late on average"}, Case{29, 12.0f, 0, "12 ms late"},
          Case{40, 9.5f, 0, "10 ms late"}, Case{40, -15.0f, -15, "15 ms early"},
          Case{40, 0.2f, 0, "Right on the beat"}, Case{0, 0.0f, 0, "No press judged"}}) {
        Card card;
        // All presses carry the same error, so their mean is that error. A new card for each case
        // keeps an earlier offer from leaking into the next.
        card.view->Show(std::vector<float>(static_cast<std::size_t>(c.presses), c.errorMs), 90.0);
        EXPECT_EQ(card.view->offeredMs(), c.offered) << c.presses << " at " << c.errorMs;
        EXPECT_EQ(card.view->btnAdjust->object().activeSelf(), c.offered != 0);
        EXPECT_NE(card.view->txtMean->text.find(c.says), std::string::npos) << card.view->txtMean->text;
    }
}

TEST(HitTimingViewTest, AdjustingMovesTheSavedOffsetAndTheSongClockAtOnce) {
    Card card;
    PlayerOptions options;
    options.audioOffsetMs = 20;
    // Saved before the view is used, so that the adjustment starts from 20 ms and not from the
    // default.
    options.save(card.world.engine.prefs());
    card.view->Show(std::vector<float>(40, -12.0f), 80.0);
    card.view->Button_AdjustOffset();
    // The offer is added to the saved value: 20 + (-12) = 8 ms. The mixer takes the same offset in
    // seconds with the sign turned, so 8 ms becomes -0.008.
    EXPECT_EQ(PlayerOptions::load(card.world.engine.prefs()).audioOffsetMs, 8);
    EXPECT_DOUBLE_EQ(card.world.engine.audio().userOffset(), -0.008);
    // The offer is spent once taken, so the same mean is not left on offer for a second time.
    EXPECT_EQ(card.view->offeredMs(), 0);
}

// The offer to move the offset is drawn on the card's face, clear of its
// frame and below the histogram with its early and late marks, on the win
// and on the fail popup's card as the build baked them.
TEST(HitTimingViewTest, TheOfferSitsOnTheCardsFaceBelowTheHistogram) {
    GameWorld world;
    const auto baked = std::filesystem::path(SINGOFF_DATA_DIR) / "art" / "ui";
    // The recursive copy creates the last folder but not its parent, so "art" is made first. The
    // art has to be in place before the popups are built from it.
    std::filesystem::create_directories(world.data.path() / "art");
    std::filesystem::copy(baked, world.data.path() / "art" / "ui", std::filesystem::copy_options::recursive);
    platform::SceneObject& canvas = ui_kit::canvas(world.engine, "Canvas", 0);
    const HitTimingView* const cards[] = {buildWinPopup(world.engine, canvas)->timing.get(),
                                          buildFailPopup(world.engine, canvas)->timing.get()};
    // A frame runs before any rectangle is read from the new popups.
    world.frames(1);
    auto rectOf = [](const platform::SceneObject& node) {
        return node.getComponent<platform::RectTransform>()->canvasRect();
    };
    for (const HitTimingView* card : cards) {
        ASSERT_NE(card, nullptr);
        const platform::SceneObject& node = card->object();
        SCOPED_TRACE(node.parent()->parent()->name);
        const auto& art = node.getComponent<platform::Image>()->picture;
        ASSERT_NE(art, nullptr);
        const platform::Picture* const wanted[] = {art.get()};
        // The pixels are read directly below, so they are decoded here first; the check after it
        // stops the test if none came out.
        platform::decodePixels(wanted);
        ASSERT_FALSE(art->pixels.empty());
        const platform::Rect face = rectOf(node);
        const platform::Rect offer = rectOf(card->btnAdjust->object());
        // The card's colour under each corner of the offer is its face's, as
        // under the offer's middle: not its frame, its edge or its inset.
        auto pixel = [&](float x, float y) {
            // Maps a canvas point to a pixel, taking the picture as stretched over the whole face.
            // With a face 400 wide and art 800 wide, a point 100 from the left falls in column
            // 200. Canvas y grows upwards while picture rows run down, so the row is measured from
            // the face's top edge.
            const int column = static_cast<int>((x - face.x) / face.width * static_cast<float>(art->width));
            const int row =
                static_cast<int>((face.y + face.height - y) / face.height * static_cast<float>(art->height));
            EXPECT_TRUE(column >= 0 && column < art->width && row >= 0 && row < art->height);
            // Four bytes a pixel, row by row. The clamp keeps the read inside the picture when the
            // expectation above has already failed, as EXPECT does not stop the test.
            const std::size_t at =
                (static_cast<std::size_t>(std::clamp(row, 0, art->height - 1)) * art->width +
                 static_cast<std::size_t>(std::clamp(column, 0, art->width - 1))) *
                4;
            return std::array<int, 4>{art->pixels[at], art->pixels[at + 1], art->pixels[at + 2],
                                      art->pixels[at + 3]};
        };
        const std::array<int, 4> middle = pixel(offer.x + offer.width / 2, offer.y + offer.height / 2);
        // Corners are sampled 2 units in, so the points lie within the offer and not on its very
        // edge.
        for (const float x : {offer.x + 2.0f, offer.x + offer.width - 2.0f}) {
            for (const float y : {offer.y + 2.0f, offer.y + offer.height - 2.0f}) {
                const std::array<int, 4> under = pixel(x, y);
                // Each channel may differ by 24 from the middle's, which leaves room for gentle
                // shading: a middle of 60 accepts 36 to 84.
                for (int channel = 0; channel < 4; ++channel)
                    EXPECT_NEAR(under[static_cast<std::size_t>(channel)],
                                middle[static_cast<std::size_t>(channel)], 24)
                        << "channel " << channel << " at " << x << ", " << y;
            }
        }
        const platform::SceneObject& inner = *node.findChild("Inner");
        for (const char* above : {"Histogram", "txtEarly", "txtLate"}) {
            const auto other = inner.findChild(above);
            ASSERT_TRUE(other) << above;
            // A rectangle's y is its lower edge, so each part must start at or above the offer's
            // top: an offer at 20 with height 30 needs 50 or more.
            EXPECT_GE(rectOf(*other).y, offer.y + offer.height) << above;
        }
    }
}

} // namespace

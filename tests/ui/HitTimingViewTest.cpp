// The result popups' timing card: what it says, and when it offers to move the offset.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/PlayerOptions.h"
#include "ui/GameWorld.h"
#include "ui/HitTimingView.h"

namespace {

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
          Case{40, 0.2f, 0, "right on the beat"}, Case{0, 0.0f, 0, "No press judged"}}) {
        Card card;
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
    options.save(card.world.engine.prefs());
    card.view->Show(std::vector<float>(40, -12.0f), 80.0);
    card.view->Button_AdjustOffset();
    EXPECT_EQ(PlayerOptions::load(card.world.engine.prefs()).audioOffsetMs, 8);
    EXPECT_DOUBLE_EQ(card.world.engine.audio().userOffset(), -0.008);
    EXPECT_EQ(card.view->offeredMs(), 0);
}

} // namespace

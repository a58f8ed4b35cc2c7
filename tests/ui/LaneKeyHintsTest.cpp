// The keys that play the lanes, told to a keyboard player in the tutorial:
// under the receptors and in the line that explains the lanes, both following
// the options' rebinding; a lane played by touch takes the labels away.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "FindPopup.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/LaneKeyHints.h"
#include "state/PlayerOptions.h"
#include "ui/DialogueWorld.h"

namespace {

struct BoundKeys {
    std::array<std::string, 4> keys;
    std::string spoken;
};

TEST(LaneKeyHintsTest, TheTutorialNamesTheBoundKeysUnderTheLanesAndInItsLine) {
    for (const BoundKeys& bound :
         {BoundKeys{{"D", "F", "J", "K"}, "D, F, J, K"}, BoundKeys{{"A", "S", "K", "L"}, "A, S, K, L"}}) {
        DialogueWorld world;
        PlayerOptions options;
        options.laneKeys = bound.keys;
        options.save(world.engine.prefs());
        ASSERT_TRUE(world.startTutorial());

        auto* hints = findPopup<LaneKeyHints>(world.engine);
        ASSERT_NE(hints, nullptr);
        EXPECT_TRUE(hints->shown()) << bound.spoken;
        for (std::size_t lane = 0; lane < 4; ++lane) {
            ASSERT_TRUE(hints->labels[lane]) << lane;
            EXPECT_EQ(hints->labels[lane]->text, bound.keys[lane]) << bound.spoken;
        }

        // Read the opening lines through until one names the keys.
        bool named = false;
        for (std::size_t line = 0; line < world.startLines().size() && !named; ++line) {
            ASSERT_TRUE(world.waitForLine()) << "line " << line;
            const std::string& shown = world.dialogue().txtConversation->text;
            EXPECT_EQ(shown.find(PlayerOptions::LANE_KEYS_MARK), std::string::npos) << shown;
            named = shown.find(bound.spoken) != std::string::npos;
            world.tap();
        }
        EXPECT_TRUE(named) << "no tutorial line says " << bound.spoken;
    }
}

TEST(LaneKeyHintsTest, ALaneTouchedTakesTheKeysAway) {
    DialogueWorld world;
    ASSERT_TRUE(world.startTutorial());
    auto* hints = findPopup<LaneKeyHints>(world.engine);
    ASSERT_NE(hints, nullptr);
    ASSERT_TRUE(hints->shown());
    platform::Button* lane = nullptr;
    for (auto* button : world.engine.findObjectsOfType<platform::Button>()) {
        if (button->object().name == "Lane1")
            lane = button;
    }
    ASSERT_NE(lane, nullptr);
    world.engine.input().clickButton(*lane);
    world.frames(2);
    EXPECT_FALSE(hints->shown());
    EXPECT_FALSE(hints->labels[1]->enabled());
}

} // namespace

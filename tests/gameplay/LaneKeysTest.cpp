// The lanes are played by the arrow keys and by the player's own four keys,
// D F J K unless rebound in the options.
#include <gtest/gtest.h>

#include "GameplayStage.h"
#include "platform/input/Input.h"
#include "platform/input/SdlKeys.h"
#include "platform/scene/SceneObject.h"
#include "scenes/GamePlaySceneKeys.h"
#include "state/PlayerOptions.h"

namespace {

// Presses and lets go of `key`; returns how many misses it cost (a press with nothing to hit is one).
float missesOf(GameplayStage& stage, platform::Key key) {
    const float before = stage.game().score().countMiss;
    stage.engine().input().simulateKey(key, true);
    stage.engine().input().simulateKey(key, false);
    return stage.game().score().countMiss - before;
}

TEST(LaneKeysTest, ReboundKeysPlayTheLanesAndTheOldOnesNoLonger) {
    for (const bool rebound : {false, true}) {
        GameplayStage stage;
        if (rebound) {
            PlayerOptions options;
            options.laneKeys = {"A", "S", "K", "L"};
            options.save(stage.engine().prefs());
        }
        stage.engine().createObject("Keys").addComponent<GamePlaySceneKeys>();
        stage.frames(1);
        EXPECT_EQ(missesOf(stage, platform::Key::Left), 1.0f) << "the arrow keys always play";
        EXPECT_EQ(missesOf(stage, platform::Key::D), rebound ? 0.0f : 1.0f);
        EXPECT_EQ(missesOf(stage, platform::Key::A), rebound ? 1.0f : 0.0f);
        EXPECT_EQ(missesOf(stage, platform::Key::L), rebound ? 1.0f : 0.0f);
    }
}

TEST(LaneKeysTest, AControllerPlaysTheLanesOnItsDPadAndFaceButtons) {
    GameplayStage stage;
    stage.engine().createObject("Keys").addComponent<GamePlaySceneKeys>();
    stage.frames(1);
    using platform::Key;
    for (const Key button : {Key::PadLeft, Key::PadDown, Key::PadUp, Key::PadRight, Key::PadX, Key::PadA,
                             Key::PadY, Key::PadB}) {
        EXPECT_EQ(missesOf(stage, button), 1.0f) << platform::keyName(button);
    }
}

} // namespace

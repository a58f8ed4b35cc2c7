// A scene button switches scenes at once, without the loader's overlay.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/SceneManager.h"
#include "ui/GameWorld.h"
#include "ui/MainMenu.h"

namespace {

TEST(MainMenuTest, SwitchesToTheNamedSceneAtTheEndOfTheFrame) {
    GameWorld world;
    std::string entered;
    world.engine.scenes().registerScene("Credits", [&](platform::Engine&) { entered = "Credits"; });
    auto& button = world.engine.createObject("SceneButton").addComponent<MainMenu>();
    button.SceneButton_OnClick("Credits");
    // The click merely asks for the switch. The scene must not be entered inside the handler,
    // while the current scene's objects are still in use, so the string stays empty until the
    // frame has run.
    EXPECT_EQ(entered, "");
    world.frames(1);
    EXPECT_EQ(entered, "Credits");
    EXPECT_EQ(world.engine.scenes().activeSceneName(), "Credits");
}

} // namespace

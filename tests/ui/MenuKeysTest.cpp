// Keyboard navigation of the menus: the arrows walk the focus through the
// buttons of the panel on top, Enter presses the focused one, Escape backs out.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiSystem.h"
#include "state/ObjectPooling.h"
#include "ui/HomeWorld.h"
#include "ui/BasicListAdapterSong.h"
#include "ui/MenuHome.h"
#include "ui/MenuKeys.h"
#include "ui/UI_Battle.h"
#include "ui/UI_FreePlay.h"

namespace {

struct MenuKeysTest : ::testing::Test {
    HomeWorld world;

    void SetUp() override { world.boot(); }
    void press(platform::Key key) {
        world.engine.input().simulateKey(key, true);
        world.engine.input().simulateKey(key, false);
        world.frames(1);
    }
    std::string focused() const {
        const platform::Button* button = world.engine.ui().focusedButton().get();
        return button != nullptr ? button->object().name : "";
    }
    const platform::SceneObject& ring() const { return *world.engine.find("HomeCanvas")->findChild("FocusRing"); }
};

TEST_F(MenuKeysTest, ArrowsWalkTheHomeButtonsInReadingOrderAndGoRound) {
    EXPECT_FALSE(ring().activeSelf());
    const char* const order[] = {"BtnStoryMode", "BtnFreePlay", "BtnTutorial", "BtnModes",
                                 "BtnSongs",     "BtnOptions",  "BtnStoryMode"};
    for (const char* name : order) {
        press(platform::Key::Right);
        EXPECT_EQ(focused(), name);
    }
    press(platform::Key::Up);
    EXPECT_EQ(focused(), "BtnOptions");
    EXPECT_TRUE(ring().activeSelf());
}

TEST_F(MenuKeysTest, EnterPressesTheFocusedButtonAndEscapeLeavesThePanelOnTop) {
    press(platform::Key::Right);
    press(platform::Key::Enter);
    ASSERT_GT(world.runUntil([&] { return world.menu().uiBattle->isOpen(); }, 60), 0);
    // The home panel's buttons are out of reach under the story panel.
    press(platform::Key::Down);
    EXPECT_EQ(focused(), "BtnBack");
    press(platform::Key::Escape);
    EXPECT_FALSE(world.menu().uiBattle->isOpen());
    EXPECT_TRUE(world.menu().isOpen());
    // Back on the home panel, the focus is where it was when the story panel opened.
    EXPECT_EQ(focused(), "BtnStoryMode");
}

TEST_F(MenuKeysTest, AHiddenDifficultyChooserIsSkipped) {
    world.pool().idStory = ID_STORY::Tutorial;
    world.menu().uiBattle->StartSetData();
    world.menu().uiBattle->OpenUI();
    world.frames(1);
    for (int i = 0; i < 12; ++i) {
        press(platform::Key::Right);
        EXPECT_NE(focused(), "BtnNextDifficult");
        EXPECT_NE(focused(), "BtnPreDifficult");
    }
}

TEST_F(MenuKeysTest, WalkingDownTheSongListScrollsItToTheLastSong) {
    world.pool().cheat = true;
    world.returnHome();
    world.menu().uiFreePlay->OpenUI();
    ASSERT_GT(world.runUntil([&] { return world.songList().itemCount() > 0; }, 60), 0);
    auto lastPlayFocused = [&] {
        const MyListItemViewsHolder* last = world.rowShowing(10);
        return last != nullptr && world.engine.ui().focusedButton().get() == last->btnPlay.get();
    };
    for (int i = 0; i < 40 && !lastPlayFocused(); ++i) press(platform::Key::Down);
    ASSERT_TRUE(lastPlayFocused());
    EXPECT_GT(world.songList().scrollPosition(), 0.0f);
    press(platform::Key::Enter);
    EXPECT_EQ(world.pool().songSelectedToPlay, 10);
}

} // namespace

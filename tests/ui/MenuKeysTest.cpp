// Keyboard navigation of the menus: the arrows move the focus to the nearest
// button that way on the panel on top, Enter presses the focused one, Escape backs out.
#include <gtest/gtest.h>

#include <utility>

#include "platform/ads/HouseAdvertService.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiSystem.h"
#include "state/ObjectPooling.h"
#include "ui/BasicListAdapterSong.h"
#include "ui/HomeWorld.h"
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
    const platform::SceneObject& ring() const {
        return *world.engine.find("HomeCanvas")->findChild("FocusRing");
    }
};

TEST_F(MenuKeysTest, ArrowsMoveTheFocusToTheNearestButtonThatWay) {
    EXPECT_FALSE(ring().activeSelf());
    // Three buttons in a row over three (Options last in the lower row); at an edge the focus goes round to
    // the far side.
    const std::pair<platform::Key, const char*> steps[] = {
        {platform::Key::Right, "BtnStoryMode"}, {platform::Key::Right, "BtnFreePlay"},
        {platform::Key::Right, "BtnTutorial"},  {platform::Key::Down, "BtnOptions"},
        {platform::Key::Left, "BtnSongs"},      {platform::Key::Left, "BtnModes"},
        {platform::Key::Up, "BtnStoryMode"},    {platform::Key::Down, "BtnModes"},
        {platform::Key::Down, "BtnStoryMode"},  {platform::Key::Left, "BtnTutorial"},
        {platform::Key::Down, "BtnOptions"},
    };
    for (const auto& [key, name] : steps) {
        press(key);
        EXPECT_EQ(focused(), name);
    }
    EXPECT_TRUE(ring().activeSelf());
}

TEST_F(MenuKeysTest, EnterPressesTheFocusedButtonAndEscapeLeavesThePanelOnTop) {
    press(platform::Key::Right);
    press(platform::Key::Enter);
    ASSERT_GT(world.runUntil([&] { return world.menu().uiBattle->isOpen(); }, 60), 0);
    // The interstitial that may come first is watched and closed.
    auto& house = *platform::HouseAdvertService::find(world.engine);
    if (world.runUntil([&] { return house.showing().has_value(); }, 10) > 0) {
        ASSERT_GT(world.runUntil([&] { return house.cardState().closable; }, 600), 0);
        house.closeCard();
        world.frames(2);
    }
    // The home panel's buttons are out of reach under the story panel.
    press(platform::Key::Down);
    EXPECT_EQ(focused(), "BtnBack");
    press(platform::Key::Escape);
    EXPECT_FALSE(world.menu().uiBattle->isOpen());
    EXPECT_TRUE(world.menu().isOpen());
    // Back on the home panel, the focus is where it was when the story panel opened.
    EXPECT_EQ(focused(), "BtnStoryMode");
}

TEST_F(MenuKeysTest, AnAdvertCardTakesTheKeysAndEscapeClosesItOnceItMayClose) {
    auto& house = *platform::HouseAdvertService::find(world.engine);
    press(platform::Key::Right);
    press(platform::Key::Enter);
    ASSERT_GT(world.runUntil([&] { return house.showing().has_value(); }, 600), 0);
    world.frames(1);
    press(platform::Key::Down);
    EXPECT_EQ(focused().rfind("btn_", 0), 0u) << focused() << " is not on the card";
    press(platform::Key::Escape);
    EXPECT_TRUE(house.showing().has_value()) << "not closable yet";
    ASSERT_GT(world.runUntil([&] { return house.cardState().closable; }, 600), 0);
    press(platform::Key::Escape);
    world.frames(2);
    EXPECT_FALSE(house.showing().has_value());
    EXPECT_TRUE(world.menu().uiBattle->isOpen()) << "Escape closed the card alone";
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
    for (int i = 0; i < 40 && !lastPlayFocused(); ++i)
        press(platform::Key::Down);
    ASSERT_TRUE(lastPlayFocused());
    EXPECT_GT(world.songList().scrollPosition(), 0.0f);
    press(platform::Key::Enter);
    EXPECT_EQ(world.pool().songSelectedToPlay, 10);
}

} // namespace

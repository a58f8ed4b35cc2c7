// The game-mode picker: paging round the eleven modes, and the start that
// stores the mode, blinks and leads on to story selection.
#include <gtest/gtest.h>

#include "state/ObjectPooling.h"
#include "ui/HomeWorld.h"
#include "ui/MenuHome.h"
#include "ui/PanelSelect.h"
#include "ui/RecordingAdverts.h"
#include "ui/UI_Battle.h"

namespace {

struct PanelSelectTest : ::testing::Test {
    HomeWorld world;
    RecordingAdverts* adverts = nullptr;
    PanelSelect* modes = nullptr;

    void SetUp() override {
        world.boot();
        adverts = &RecordingAdverts::install(world.pool());
        modes = world.menu().panelSelect.get();
        ASSERT_TRUE(world.tap("MenuHome/BtnModes"));
        ASSERT_TRUE(modes->isOpen());
    }
    void expectShows(int mode, const char* title) const {
        EXPECT_EQ(static_cast<int>(modes->idModeCur), mode);
        EXPECT_EQ(modes->TxtNameMode->text, title);
        // Checked for null first, so that a missing sprite and an empty picture cannot pass as
        // equal.
        ASSERT_NE(modes->sprModes[static_cast<std::size_t>(mode)], nullptr);
        EXPECT_EQ(modes->imgAva->picture, modes->sprModes[static_cast<std::size_t>(mode)]);
    }
};

TEST_F(PanelSelectTest, PagingGoesRoundBothWays) {
    expectShows(0, "DOSHU MOD");
    ASSERT_TRUE(world.tap("PanelSelect/Frame/BtnPre"));
    // The indices run from 0 to 10, so one step back from 0 wraps to 10, and one step on from 10
    // returns to 0.
    expectShows(10, "FENNET MOD");
    ASSERT_TRUE(world.tap("PanelSelect/Frame/BtnNext"));
    expectShows(0, "DOSHU MOD");
    ASSERT_TRUE(world.tap("PanelSelect/Frame/BtnNext"));
    expectShows(1, "ZUB BATTLE");
    // Paging alone stores nothing.
    EXPECT_EQ(world.pool().iD_MODE, ID_MODE::Mode_1);
}

TEST_F(PanelSelectTest, AModeOutsideTheTableLeavesTheTitle) {
    // 11 is one past the last index. SetName then leaves the text alone, so the title of mode 0
    // from the opening still stands.
    modes->idModeCur = static_cast<ID_MODE>(11);
    modes->SetName();
    EXPECT_EQ(modes->TxtNameMode->text, "DOSHU MOD");
}

TEST_F(PanelSelectTest, StartStoresTheModeBlinksAndLeadsOnToStorySelection) {
    ASSERT_TRUE(world.tap("PanelSelect/Frame/BtnNext"));
    ASSERT_TRUE(world.tap("PanelSelect/Frame/BtnGetStart"));
    // One page on from index 0 is index 1, stored as Mode_2: the enumerator names count from one,
    // the index from zero.
    EXPECT_EQ(world.pool().iD_MODE, ID_MODE::Mode_2);
    EXPECT_EQ(adverts->interstitials, std::vector<TYPE_INTER>{TYPE_INTER::None});
    EXPECT_FALSE(modes->btnGetStart->interactable);
    // A tap while it blinks does nothing.
    world.tap("PanelSelect/Frame/BtnGetStart");
    EXPECT_EQ(adverts->interstitials.size(), 1u);

    // The story screen must still be closed after 0.3 s and open after 0.25 s more, which places
    // the change between roughly 0.3 s and 0.55 s.
    world.frames(GameWorld::framesFor(0.3f));
    EXPECT_FALSE(world.menu().uiBattle->isOpen());
    world.frames(GameWorld::framesFor(0.25f));
    EXPECT_TRUE(modes->btnGetStart->interactable);
    EXPECT_EQ(modes->imgAva->color.a, 1.0f);
    EXPECT_TRUE(world.menu().uiBattle->isOpen());
    EXPECT_EQ(world.menu().uiBattle->idStory, ID_STORY::Week_1);
    EXPECT_EQ(world.pool().typeForPlaying, TypeForPlaying::StoryMode);

    // Back from story selection lands on the picker again.
    ASSERT_TRUE(world.tap("UI_Battle/Frame/BtnBack"));
    EXPECT_FALSE(world.menu().uiBattle->isOpen());
    EXPECT_TRUE(modes->isOpen());
}

TEST_F(PanelSelectTest, AnAddedModeOpensItsOwnStoryTheOthersTheWeeks) {
    // Modes 2 and 3 lead to stories 11 and 12, while their neighbours 1 and 4 fall back to Week_1,
    // which checks both edges of the special range.
    const struct {
        int mode;
        ID_STORY story;
    } cases[] = {{1, ID_STORY::Week_1}, {2, ID_STORY{11}}, {3, ID_STORY{12}}, {4, ID_STORY::Week_1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        modes->idModeCur = static_cast<ID_MODE>(c.mode);
        ASSERT_TRUE(world.tap("PanelSelect/Frame/BtnGetStart"));
        world.frames(GameWorld::framesFor(0.55f));
        ASSERT_TRUE(world.menu().uiBattle->isOpen());
        EXPECT_EQ(world.menu().uiBattle->idStory, c.story);
        // Going back brings the picker up again, which the next round needs for its start tap.
        ASSERT_TRUE(world.tap("UI_Battle/Frame/BtnBack"));
    }
}

} // namespace

// The reduced story panel: its story counter and its unlock reward, which
// saves without redrawing anything.
#include <gtest/gtest.h>

#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneObject.h"
#include "scenes/TemplatesUi.h"
#include "state/IHomeMenu.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/HomeWorld.h"
#include "ui/MenuHome.h"
#include "ui/RecordingAdverts.h"
#include "ui/UIStory.h"
#include "ui/UI_Battle.h"

namespace {

// The panel is built by hand under the home canvas, beside the scene's own story selection, so a
// test can let both ask for a reward.
struct UIStoryTest : ::testing::Test {
    HomeWorld world;
    UIStory* panel = nullptr;
    RecordingAdverts* adverts = nullptr;

    void SetUp() override {
        world.boot();
        adverts = &RecordingAdverts::install(world.pool());
        auto& root = ui_kit::fill(world.engine, "UIStory", *world.engine.find("HomeCanvas"));
        // Added before the panel component, so the group is already on the object when UIStory is
        // created.
        root.addComponent<platform::CanvasGroup>();
        panel = &root.addComponent<UIStory>();
    }
};

// A new panel stands before story 1, so one step back lands on 4 and one step on lands on 1. From
// 4, two steps on pass through 1 to reach 2.
TEST_F(UIStoryTest, TheCounterGoesRoundOneToFour) {
    panel->Btn_Pre_Story();
    EXPECT_EQ(panel->story(), ID_STORY{4});
    panel->Btn_Next_Story();
    EXPECT_EQ(panel->story(), ID_STORY{1});
    panel->Btn_Pre_Story();
    EXPECT_EQ(panel->story(), ID_STORY{4});
    panel->Btn_Next_Story();
    panel->Btn_Next_Story();
    EXPECT_EQ(panel->story(), ID_STORY{2});
}

// The recorder keeps a single reward continuation. Both requests are listed, but the second
// replaces the first one's continuation, so the grant reaches this panel.
TEST_F(UIStoryTest, ItsRewardGoesToItWhenItAskedLast) {
    auto& save = *world.pool().dataStorySave.find(ID_STORY::Tutorial);
    // Locked by hand, or the final check would hold without any reward.
    save.isUnlock = false;
    panel->Btn_Next_Story();
    ASSERT_EQ(panel->story(), ID_STORY::Tutorial);
    world.menu().uiBattle->Button_WatchAds_Unlock();
    panel->Button_WatchAds_Unlock();
    EXPECT_EQ(adverts->rewarded, (std::vector<TYPE_REWARD>{TYPE_REWARD::UnlockStory, TYPE_REWARD::UnlockStory}));
    adverts->grantReward();
    EXPECT_TRUE(save.isUnlock);
}

TEST_F(UIStoryTest, TheRewardUnlocksTheCountersStoryWhenItHasASave) {
    // Story 1 (the tutorial) is the only one the counter reaches that has a save.
    auto& save = *world.pool().dataStorySave.find(ID_STORY::Tutorial);
    save.isUnlock = false;
    panel->Btn_Next_Story();
    ASSERT_EQ(panel->story(), ID_STORY::Tutorial);
    panel->Reward_Video_Success();
    EXPECT_TRUE(save.isUnlock);
    // Nothing is left waiting to be written: the unlock has already been flushed.
    EXPECT_FALSE(world.engine.prefs().dirty());

    // The counter now moves to story 2, which has no save, so the reward must leave the stored
    // text exactly as it was.
    const std::string saved = world.engine.prefs().getString(ObjectTag::DATA_STORY);
    panel->Btn_Next_Story();
    panel->Reward_Video_Success();
    EXPECT_EQ(world.engine.prefs().getString(ObjectTag::DATA_STORY), saved);
}

} // namespace

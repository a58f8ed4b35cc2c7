// Panels show and hide by their group and open on the panel stack; the
// opening hook runs before showing.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/PanelBase.h"

namespace {

// Records what the panel looked like when its hook ran.
class ProbePanel : public PanelBase {
  public:
    int hookRuns = 0;
    bool openDuringHook = false;
    void FirstOpenPanel() override {
        ++hookRuns;
        // Sampled while the hook is still running, because OpenUI has finished by the time a test
        // can look. The flag also starts as false, so it means something only together with
        // hookRuns being 1.
        openDuringHook = isOpen();
    }
};

struct PanelBaseTest : ::testing::Test {
    platform::Engine engine{platform::EngineConfig{}};
    platform::CanvasGroup* group = nullptr;
    ProbePanel* panel = nullptr;

    void SetUp() override {
        auto& object = engine.createObject("Panel");
        group = &object.addComponent<platform::CanvasGroup>();
        // The group starts hidden and lets raycasts through, so a later true has to come from the
        // panel and not from the starting values.
        group->alpha = 0.0f;
        group->blocksRaycasts = false;
        panel = &object.addComponent<ProbePanel>();
    }
};

TEST_F(PanelBaseTest, OpenUIRunsTheHookThenShowsAndBlocks) {
    panel->OpenUI();
    EXPECT_EQ(panel->hookRuns, 1);
    EXPECT_FALSE(panel->openDuringHook);
    EXPECT_TRUE(panel->isOpen());
    EXPECT_TRUE(group->blocksRaycasts);

    panel->CloseUI();
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(PanelBaseTest, OpenPanelRunsTheHookButLeavesThePanelHidden) {
    // Unlike OpenUI, this entry point stops after the hook: the run is counted, yet the panel
    // still reports closed and its group does not block.
    panel->OpenPanel(IDPOPUP::WinGame);
    EXPECT_EQ(panel->hookRuns, 1);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(PanelBaseTest, OpenIsWhatOpenUIAndCloseUISaidNotTheGroupsOpacity) {
    // The opacity is set by hand against the open state: 1.0 while closed, 0.5 while open, 1.0
    // after closing. No threshold on alpha could give false, true, false for these.
    group->alpha = 1.0f;
    EXPECT_FALSE(panel->isOpen()) << "an opaque group that was never opened";
    panel->OpenUI();
    group->alpha = 0.5f;
    EXPECT_TRUE(panel->isOpen()) << "a group half-way through a fade";
    panel->CloseUI();
    group->alpha = 1.0f;
    EXPECT_FALSE(panel->isOpen());
}

} // namespace

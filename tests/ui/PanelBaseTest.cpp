// Panels open and close by their group; the opening hook runs before showing.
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
    panel->OpenPanel(IDPOPUP::WinGame);
    EXPECT_EQ(panel->hookRuns, 1);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(PanelBaseTest, OnlyAFullyOpaqueGroupIsOpen) {
    const struct {
        float alpha;
        bool open;
    } cases[] = {{0.0f, false}, {0.25f, false}, {0.5f, false}, {0.999f, false}, {1.0f, true}};
    for (const auto& c : cases) {
        group->alpha = c.alpha;
        EXPECT_EQ(panel->isOpen(), c.open) << "alpha " << c.alpha;
    }
}

} // namespace

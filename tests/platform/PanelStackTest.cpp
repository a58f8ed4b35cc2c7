// The panel stack: requests wait for the end of the frame, so a panel may
// close itself or open another from its own callback; Escape reaches the top
// panel only; the focus leaves with a covered panel and comes back with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/UiSystem.h"

namespace platform {
namespace {

struct PanelStackTest : ::testing::Test {
    Engine engine{EngineConfig{}};
    PanelStack& stack = PanelStack::of(engine);
    // The panels that received Escape, in order.
    std::vector<std::string> escaped;

    SceneObject& panel(const std::string& name) { return engine.createObject(name); }
    // Pushes `object` with an Escape action that records its name.
    void open(SceneObject& object) {
        stack.push(object, [this, name = object.name] { escaped.push_back(name); });
    }
    std::string topName() const {
        const Ref<SceneObject> top = stack.top();
        return top ? top->name : "";
    }
    Button& button(SceneObject& parent, const std::string& name) {
        return engine.createObject(name, Ref<SceneObject>(&parent)).addComponent<Button>();
    }
};

TEST_F(PanelStackTest, APanelClosesItselfAndOpensAnotherFromItsOwnEscape) {
    auto& menu = panel("Menu");
    auto& notice = panel("Notice");
    auto& next = panel("Next");
    open(menu);
    stack.push(notice, [&] {
        // Mid-callback the stack is as it was; the answers to isOpen already follow the requests.
        stack.pop(notice);
        open(next);
        EXPECT_EQ(topName(), "Notice");
        EXPECT_FALSE(stack.isOpen(notice));
        EXPECT_TRUE(stack.isOpen(next));
    });
    engine.frame();
    ASSERT_EQ(topName(), "Notice");

    EXPECT_TRUE(stack.escape());
    EXPECT_EQ(topName(), "Notice");
    engine.frame();
    EXPECT_EQ(topName(), "Next");
    EXPECT_TRUE(stack.isOpen(menu));
    EXPECT_FALSE(stack.isOpen(notice));
}

TEST_F(PanelStackTest, EscapeReachesOnlyThePanelOnTop) {
    EXPECT_FALSE(stack.escape()) << "nothing is open";
    auto& home = panel("Home");
    auto& list = panel("List");
    auto& popup = panel("Popup");
    open(home);
    open(list);
    stack.push(popup); // no action: Escape stops here all the same
    engine.frame();
    EXPECT_TRUE(stack.escape());
    EXPECT_TRUE(escaped.empty());

    stack.pop(popup);
    engine.frame();
    stack.escape();
    EXPECT_EQ(escaped, std::vector<std::string>{"List"});
    // Reopening a covered panel brings it to the top.
    open(home);
    engine.frame();
    stack.escape();
    EXPECT_EQ(escaped, (std::vector<std::string>{"List", "Home"}));
}

TEST_F(PanelStackTest, FocusReturnsToThePanelBeneathWhenTheTopOneCloses) {
    auto& home = panel("Home");
    auto& story = panel("Story");
    Button& play = button(home, "Play");
    Button& back = button(story, "Back");
    open(home);
    engine.frame();
    engine.ui().setFocusedButton(Ref<Button>(&play));

    open(story);
    engine.frame();
    EXPECT_FALSE(engine.ui().focusedButton()) << "the covered panel's button keeps no focus";
    engine.ui().setFocusedButton(Ref<Button>(&back));

    stack.pop(story);
    engine.frame();
    EXPECT_EQ(engine.ui().focusedButton().get(), &play);
}

TEST_F(PanelStackTest, ADestroyedPanelLeavesTheStack) {
    auto& home = panel("Home");
    auto& popup = panel("Popup");
    open(home);
    open(popup);
    engine.frame();
    engine.destroy(Ref<SceneObject>(&popup));
    engine.frame();
    EXPECT_EQ(topName(), "Home");
    stack.escape();
    EXPECT_EQ(escaped, std::vector<std::string>{"Home"});
}

} // namespace
} // namespace platform

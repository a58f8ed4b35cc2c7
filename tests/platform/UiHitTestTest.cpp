/*
 * Sends simulated taps and keys through the engine's input and checks which UI element reacts. The
 * fixture puts one Play button in the middle of the canvas, and its Events counters show what
 * reached it. Tests then lay overlays or further buttons on the same canvas and tap the same spot
 * again. Down and up are separate steps, so a test can let go in another place than it pressed.
 */
#include "UiTestScene.h"

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

namespace platform {
namespace {

// Counts a button's events.
struct Events {
    int press = 0, release = 0, click = 0;
    explicit Events(Button& b) {
        // The listeners capture `this`, so an Events must stay where it was built, and the button
        // must not fire after it is gone.
        b.onPress.addListener([this] { ++press; });
        b.onRelease.addListener([this] { ++release; });
        b.onClick.addListener([this] { ++click; });
    }
};

class UiHitTestTest : public UiTestScene {
  protected:
    // Members are initialised in the order written: the button needs its object, and the counters
    // need the button.
    SceneObject& buttonObject = box("Play", {640, 360}, {200, 100});
    Button& button = buttonObject.addComponent<Button>();
    Events events{button};

    void tap(Vec2 at) {
        engine.input().simulatePointerDown(at);
        engine.input().simulatePointerUp(at);
    }
};

TEST_F(UiHitTestTest, ATapOnAButtonPressesReleasesAndClicks) {
    tap({640, 360});
    EXPECT_EQ(events.press, 1);
    EXPECT_EQ(events.release, 1);
    EXPECT_EQ(events.click, 1);
    // The button covers x 540 to 740 and y 310 to 410, so this tap misses it and the press count
    // stays at 1.
    tap({100, 100});
    EXPECT_EQ(events.press, 1);
}

TEST_F(UiHitTestTest, OverlaysInFrontSwallowTouchesOnlyWhileTheyBlock) {
    // The overlay has no Image; with its CanvasGroup alone it is expected to stop touches. It is
    // made after the Play button, under the same canvas, and lies in front.
    SceneObject& overlay = fullScreen("Popup");
    auto& group = overlay.addComponent<CanvasGroup>();
    struct Case {
        float alpha;
        bool blocks;
        int expectedClicks;
    };
    // A faded overlay still blocks: only blocksRaycasts lets touches through.
    const Case cases[] = {{1, true, 0}, {0, true, 0}, {1, false, 1}, {0, false, 1}};
    for (const Case& c : cases) {
        group.alpha = c.alpha;
        group.blocksRaycasts = c.blocks;
        // The listeners stay attached across the cases, so the count has to start from zero in
        // each.
        events.click = 0;
        tap({640, 360});
        EXPECT_EQ(events.click, c.expectedClicks) << "alpha " << c.alpha << " blocks " << c.blocks;
    }
}

TEST_F(UiHitTestTest, AButtonOnTheBlockingOverlayGetsTheTouch) {
    SceneObject& overlay = fullScreen("Popup");
    overlay.addComponent<CanvasGroup>();
    // Close is a child of the overlay and lies over the Play button's centre, so one tap could
    // meet either; only the one in front may react.
    Button& close = box("Close", {640, 360}, {50, 50}, Ref<SceneObject>(&overlay)).addComponent<Button>();
    Events closeEvents(close);
    tap({640, 360});
    EXPECT_EQ(closeEvents.click, 1);
    EXPECT_EQ(events.press, 0);
}

TEST_F(UiHitTestTest, ANonInteractableGroupSwallowsButDoesNotPress) {
    SceneObject& overlay = fullScreen("Popup");
    auto& group = overlay.addComponent<CanvasGroup>();
    group.interactable = false;
    Button& inner = box("Inner", {640, 360}, {50, 50}, Ref<SceneObject>(&overlay)).addComponent<Button>();
    Events innerEvents(inner);
    tap({640, 360});
    EXPECT_EQ(innerEvents.press, 0);
    EXPECT_EQ(events.press, 0);
}

TEST_F(UiHitTestTest, TheReleaseGoesToThePressedButtonWithoutAClickWhenLetGoElsewhere) {
    Button& other = box("Other", {200, 200}, {100, 100}).addComponent<Button>();
    Events otherEvents(other);
    engine.input().simulatePointerDown({640, 360});
    EXPECT_TRUE(button.isPressed());
    // This point is inside Other, which spans 150 to 250 both ways. Other still hears nothing,
    // because the press began on Play.
    engine.input().simulatePointerUp({200, 200});
    EXPECT_EQ(events.release, 1);
    EXPECT_EQ(events.click, 0);
    EXPECT_EQ(otherEvents.press + otherEvents.release + otherEvents.click, 0);
}

TEST_F(UiHitTestTest, ListenersAddedByCodeAreRemovedButAuthoredOnesStay) {
    int authored = 0;
    button.onClick.addPersistentListener([&] { ++authored; });
    const int id = button.onClick.addListener([] { FAIL() << "removed listener called"; });
    button.onClick.removeListener(id);
    tap({640, 360});
    // This also drops the fixture's own click listener. Its count therefore stays at 1 from the
    // first tap, while the persistent listener is called by both taps.
    button.onClick.removeAllListeners();
    tap({640, 360});
    EXPECT_EQ(authored, 2);
    EXPECT_EQ(events.click, 1);
}

TEST_F(UiHitTestTest, AToggleFlipsOnClickAndTellsItsListeners) {
    Toggle& toggle = box("Preview", {200, 600}, {80, 80}).addComponent<Toggle>();
    std::vector<bool> told;
    toggle.onValueChanged.addListener([&](bool on) { told.push_back(on); });
    tap({200, 600});
    tap({200, 600});
    // The second tap left the toggle off. This turns it on again without a third entry in `told`.
    toggle.setIsOnWithoutNotify(true);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle.isOn());
}

TEST_F(UiHitTestTest, KeysBoundToAButtonRunItsPressAndRelease) {
    engine.input().bindKeyToButton(Key::D, button);
    engine.input().simulateKey(Key::D, true);
    EXPECT_EQ(events.press, 1);
    EXPECT_EQ(events.release, 0);
    engine.input().simulateKey(Key::D, false);
    EXPECT_EQ(events.release, 1);

    engine.ui().setFocusedButton(Ref<Button>(&button));
    engine.input().simulateKey(Key::Enter, true);
    // One click comes from the D key's press and release, the second from Enter, which acts on the
    // focused button as soon as it goes down.
    EXPECT_EQ(events.click, 2);
}

} // namespace
} // namespace platform

// Game controllers: a pad plugged in while the game runs is taken, its
// buttons reach the bindings (or, untaken, act as the menu keys), and a pad
// pulled out lets go of what it held. The pad is SDL's virtual controller, so
// no device is needed.
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/SdlKeys.h"
#include "platform/ui/UiSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

struct InputGamepadTest : ::testing::Test {
    Engine engine;
    UiSystem& ui = engine.emplaceService<UiSystem>(engine);
    Input& input = engine.emplaceService<Input>(engine);
    std::vector<std::string> calls;

    // Binds `key` to note its presses and releases as "name+" and "name-".
    void note(Key key, const std::string& name, std::function<bool()> when = {}) {
        input.bindKey(
            key, [this, name] { calls.push_back(name + "+"); }, [this, name] { calls.push_back(name + "-"); },
            std::move(when));
    }
    void tap(Key key) {
        input.simulateKey(key, true);
        input.simulateKey(key, false);
    }
};

TEST_F(InputGamepadTest, AButtonNoBindingTakesActsAsItsMenuKey) {
    note(Key::Left, "left");
    note(Key::Enter, "enter");
    note(Key::Escape, "escape");
    bool playing = true;
    note(Key::PadA, "lane", [&] { return playing; });

    tap(Key::PadA);
    tap(Key::PadLeft);
    tap(Key::PadB);
    EXPECT_EQ(calls, (std::vector<std::string>{"lane+", "lane-", "left+", "left-", "escape+", "escape-"}));

    // Once its binding no longer takes it, A is Enter; a press taken before
    // comes up where it went down, however the binding feels by then.
    calls.clear();
    input.simulateKey(Key::PadA, true);
    playing = false;
    input.simulateKey(Key::PadA, false);
    tap(Key::PadA);
    playing = true;
    input.simulateKey(Key::PadA, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"lane+", "lane-", "enter+", "enter-", "lane-"}));
}

TEST_F(InputGamepadTest, APadPluggedInPlaysAndOnePulledOutLetsGoOfItsButtons) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    int lost = 0;
    input.onAppEvent([&](AppEvent event) { lost += event == AppEvent::ControllerLost ? 1 : 0; });
    note(Key::PadX, "x");
    note(Key::PadStart, "start");

    const int device =
        SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    input.pollEvents();
    ASSERT_EQ(input.gamepads().count(), 1) << "plugged in while running";
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(stick, nullptr);

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 1);
    input.pollEvents();
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 0);
    input.pollEvents();
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_X, 1);
    input.pollEvents();
    EXPECT_EQ(calls, (std::vector<std::string>{"start+", "start-", "x+"}));

    // Pulled out with X held: X comes up, and the game hears the pad went.
    SDL_JoystickDetachVirtual(device);
    input.pollEvents();
    EXPECT_EQ(calls, (std::vector<std::string>{"start+", "start-", "x+", "x-"}));
    EXPECT_EQ(input.gamepads().count(), 0);
    EXPECT_EQ(lost, 1);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

} // namespace
} // namespace platform

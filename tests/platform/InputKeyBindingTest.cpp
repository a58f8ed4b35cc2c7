#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/SdlKeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

struct InputKeyBindingTest : ::testing::Test {
    Engine engine;
    Input& input = engine.emplaceService<Input>(engine);
    std::vector<int> calls;
};

TEST_F(InputKeyBindingTest, HandlersMayBindAndUnbindWhileAKeyIsDelivered) {
    int second = 0;
    int first = 0;
    // The first handler unbinds itself and the next one, and binds a new one.
    first = input.bindKey(Key::D, [&] {
        calls.push_back(1);
        input.unbindKey(first);
        input.unbindKey(second);
        input.bindKey(Key::D, [&] { calls.push_back(3); });
    });
    second = input.bindKey(Key::D, [&] { calls.push_back(2); });
    input.bindKey(Key::F, [&] { calls.push_back(9); });
    input.simulateKey(Key::D, true);
    // Unbound during the event: skipped; bound during it: waits for the next.
    EXPECT_EQ(calls, (std::vector<int>{1}));
    input.simulateKey(Key::D, true);
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST_F(InputKeyBindingTest, AHandlerReadsWhenItsEventHappened) {
    std::vector<double> stamps;
    input.bindKey(
        Key::J, [&] { stamps.push_back(input.eventStamp()); }, [&] { stamps.push_back(input.eventStamp()); });
    engine.frame();
    engine.frame();
    input.simulateKey(Key::J, true, 0.0125);
    // Without a stamp of its own, an event happened now on the frame clock (two fixed frames).
    input.simulateKey(Key::J, false);
    ASSERT_EQ(stamps.size(), 2u);
    EXPECT_DOUBLE_EQ(stamps[0], 0.0125);
    EXPECT_DOUBLE_EQ(stamps[1], 2.0 / 60);
}

} // namespace
} // namespace platform

namespace platform {
namespace {

TEST(SdlKeyNames, EveryBindableKeyIsReadBackFromItsName) {
    for (int k = 0; k < KEY_COUNT; ++k) {
        const Key key = static_cast<Key>(k);
        EXPECT_EQ(keyFromName(keyName(key)), key) << keyName(key);
    }
    EXPECT_EQ(keyFromName("Return"), Key::Enter);
    EXPECT_EQ(keyFromName("pad:start"), Key::PadStart);
    EXPECT_FALSE(keyFromName("pad:leftstick")) << "not a button the game binds";
    EXPECT_FALSE(keyFromName("F5")) << "not a key the game binds";
}

} // namespace
} // namespace platform

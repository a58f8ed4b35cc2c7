// Frame pacing: the engine sleeps to its frame-rate target only when the
// renderer does not already wait for the display's refresh.
#include "platform/engine/Engine.h"
#include "platform/engine/FrameClock.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace {

// A fixed clock that counts the waits it is asked for instead of sleeping.
class CountingPaceClock : public FixedClock {
  public:
    explicit CountingPaceClock(int* waits) : waits_(waits) {}
    void pace(int) override { ++*waits_; }

  private:
    int* waits_;
};

// A renderer that draws nothing and says whether presenting waits for the display.
class PacingRenderer : public Renderer {
  public:
    explicit PacingRenderer(bool vsync) : vsync_(vsync) {}
    Vec2 screenSize() const override { return {64.0f, 36.0f}; }
    void render(Engine&) override {}
    bool pacesFrames() const override { return vsync_; }

  private:
    bool vsync_;
};

TEST(EnginePaceTest, TheClockWaitsOnlyWhenNoRendererWaitsForTheDisplay) {
    struct Case {
        const char* what;
        bool hasRenderer;
        bool vsync;
        int waits;
    };
    const Case cases[] = {
        {"no renderer", false, false, 10},
        {"a renderer without vsync", true, false, 10},
        {"a renderer with vsync", true, true, 0},
    };
    for (const Case& c : cases) {
        int waits = 0;
        Engine engine(std::make_unique<CountingPaceClock>(&waits));
        if (c.hasRenderer)
            engine.adoptService<Renderer>(std::make_unique<PacingRenderer>(c.vsync));
        for (int i = 0; i < 10; ++i) {
            engine.frame();
            engine.pace();
        }
        EXPECT_EQ(waits, c.waits) << c.what;
    }
}

} // namespace

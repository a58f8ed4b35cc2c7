// One full frame through the software renderer at 1920x1080: 300 world sprites and 40 text labels.
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Presentation.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using namespace platform;

// An arrow-sized picture with a soft round edge, like the game's art.
std::shared_ptr<Picture> disc() {
    // Pixels are appended row by row with x moving fastest, four bytes each, so the buffer ends at
    // 128 * 128 * 4 = 65536 bytes.
    auto p = std::make_shared<Picture>();
    p->width = p->height = 128;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const float d = std::hypot(x - 63.5f, y - 63.5f);
            // The centre lies between pixels at 63.5. Alpha is full up to about 60 pixels from it,
            // 128 at distance 62 and 0 from 64 outwards, so the soft rim is about four pixels
            // wide.
            const auto a = static_cast<std::uint8_t>(std::clamp((64.0f - d) * 64.0f, 0.0f, 255.0f));
            p->pixels.insert(p->pixels.end(),
                             {200, static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 2), a});
        }
    return p;
}

void BM_SoftwareFrame300Sprites40Labels(benchmark::State& state) {
    Engine engine;
    installPresentation(engine, {.width = 1920, .height = 1080});
    // The cast is unchecked: it relies on installPresentation having given the engine a
    // SoftwareRenderer.
    auto& software = static_cast<SoftwareRenderer&>(engine.renderer());
    engine.createObject("Main Camera").addComponent<Camera>();
    const auto picture = disc();
    for (int i = 0; i < 300; ++i) {
        SceneObject& o = engine.createObject("Arrow");
        // Thirty columns by ten rows: sprite 299 is in column 29, row 9, at about (7.95, 4.1).
        o.setPosition(
            {-8.0f + static_cast<float>(i % 30) * 0.55f, -4.0f + static_cast<float>(i / 30) * 0.9f, 0});
        auto& s = o.addComponent<SpriteRenderer>();
        s.picture = picture;
        // Orders run from 0 to 6, so sprites created one after another never share an order.
        s.sortingOrder = i % 7;
    }
    SceneObject& canvas = engine.createObject("Canvas");
    canvas.addComponent<RectTransform>();
    canvas.addComponent<Canvas>();
    canvas.addComponent<CanvasScaler>().referenceResolution = {1920, 1080};
    for (int i = 0; i < 40; ++i) {
        SceneObject& o = engine.createObject("Label", Ref<SceneObject>(&canvas));
        auto& rect = o.addComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        // Four columns by ten rows: label 39 is anchored at (1680, 960). The 480 by 100 pitch
        // leaves gaps of 20 and 10 units between the 460 by 90 boxes.
        rect.anchoredPosition = {240.0f + static_cast<float>(i % 4) * 480.0f,
                                 60.0f + static_cast<float>(i / 4) * 100.0f};
        rect.sizeDelta = {460, 90};
        auto& t = o.addComponent<Text>();
        t.text = "Score: <color=#ffd700>" + std::to_string(123450 + i) + "</color> <b>Sick!</b>";
        t.fontSize = 40;
        // Half of the labels, the even ones, are outlined.
        t.outline = i % 2 == 0;
    }
    for (auto _ : state) {
        // Only rendering is timed: the scene is built before the loop and no engine frame runs
        // between iterations.
        software.render(engine);
        benchmark::DoNotOptimize(software.image().bytes().data());
    }
}
BENCHMARK(BM_SoftwareFrame300Sprites40Labels)->Unit(benchmark::kMillisecond);

} // namespace

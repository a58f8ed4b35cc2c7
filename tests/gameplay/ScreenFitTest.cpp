// The fit starts from the framing the scene set, not from what the camera and
// the canvas happen to hold when it runs.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/ScreenFit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"
#include "platform/render/Camera.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasScaler.h"

namespace {

struct Stage {
    platform::Engine engine{platform::EngineConfig{}};
    platform::Camera& camera = engine.createObject("Main Camera").addComponent<platform::Camera>();
    platform::CanvasScaler& scaler = engine.createObject("Canvas").addComponent<platform::CanvasScaler>();

    // Fits twice at this screen size: fitting again at the same size changes nothing.
    void fitAt(int width, int height) {
        auto* renderer = dynamic_cast<platform::SoftwareRenderer*>(&engine.renderer());
        ASSERT_NE(renderer, nullptr);
        renderer->resize(width, height);
        fitCameraToCanvas(camera, scaler);
        fitCameraToCanvas(camera, scaler);
    }
};

// A stage framed anew after its first fit (a character who stands apart
// wants more of the world) and a canvas authored to blend its match keep
// both through a window narrowed and widened again.
TEST(ScreenFitTest, AFramingSetAfterTheFirstFitSurvivesAResize) {
    Stage stage;
    stage.scaler.referenceResolution = {1920.0f, 1080.0f};
    frameStage(stage.camera, 5.0f);
    frameCanvas(stage.scaler, 0.5f);
    stage.fitAt(1920, 1080);
    frameStage(stage.camera, 7.0f);

    struct Case {
        int width;
        int height;
        float halfHeight;
        float match;
    };
    // Below 16:9 the view grows so the reference width stays in view, and the
    // canvas scales by width; at 16:9 and wider both are as authored.
    for (const Case c : {Case{1440, 1080, 7.0f * (16.0f / 9.0f) / (4.0f / 3.0f), 0.0f},
                         Case{720, 1280, 7.0f * (16.0f / 9.0f) * (16.0f / 9.0f), 0.0f},
                         Case{2520, 1080, 7.0f, 0.5f}, Case{1920, 1080, 7.0f, 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        stage.fitAt(c.width, c.height);
        EXPECT_NEAR(stage.camera.orthographicSize, c.halfHeight, 1e-4f);
        EXPECT_FLOAT_EQ(stage.scaler.matchWidthOrHeight, c.match);
        EXPECT_FLOAT_EQ(stageHalfHeight(stage.camera), 7.0f) << "the band is the framing, not the view";
    }
}

// A camera no scene framed is left alone rather than zoomed out again at
// every fit from a view already zoomed out.
TEST(ScreenFitTest, AnUnframedCameraKeepsItsView) {
    Stage stage;
    stage.camera.orthographicSize = 4.0f;
    stage.fitAt(1440, 1080);
    EXPECT_FLOAT_EQ(stage.camera.orthographicSize, 4.0f);
    EXPECT_FLOAT_EQ(stage.scaler.matchWidthOrHeight, 0.0f)
        << "a narrow screen still scales the canvas by width";
}

} // namespace

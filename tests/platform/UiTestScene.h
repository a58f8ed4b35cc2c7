#pragma once
// A headless engine with one 1280x720 canvas (one canvas unit per pixel) and
// helpers to place UI boxes on it by their centre.
#include "platform/engine/Engine.h"
#include "platform/render/Presentation.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace platform {

class UiTestScene : public ::testing::Test {
  protected:
    Engine engine;
    SceneObject& canvas = makeCanvas();

    // A box with an image that takes touches, centred at a screen pixel.
    SceneObject& box(std::string name, Vec2 screenCentre, Vec2 size, Ref<SceneObject> parent = {}) {
        SceneObject& o = engine.createObject(std::move(name), parent ? parent : Ref<SceneObject>(&canvas));
        auto& rect = o.addComponent<RectTransform>();
        // Anchored at the canvas's bottom-left so positions read as screen pixels (y flipped).
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.anchoredPosition = {screenCentre.x, 720 - screenCentre.y};
        rect.sizeDelta = size;
        if (parent)
            rect.anchoredPosition = rect.anchoredPosition - parentOrigin(*parent);
        o.addComponent<Image>();
        return o;
    }

    // A box covering the whole canvas.
    SceneObject& fullScreen(std::string name, Ref<SceneObject> parent = {}) {
        SceneObject& o = engine.createObject(std::move(name), parent ? parent : Ref<SceneObject>(&canvas));
        auto& rect = o.addComponent<RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        return o;
    }

  private:
    SceneObject& makeCanvas() {
        installPresentation(engine);
        SceneObject& c = engine.createObject("Canvas");
        c.addComponent<RectTransform>();
        c.addComponent<Canvas>();
        c.addComponent<CanvasScaler>().referenceResolution = {1280, 720};
        return c;
    }
    static Vec2 parentOrigin(SceneObject& parent) {
        const Rect r = parent.getComponent<RectTransform>()->canvasRect();
        return {r.x, r.y};
    }
};

} // namespace platform

#pragma once
// The template part of HomeSceneParts.h: a closed panel root.
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/TemplatesUi.h"

namespace home_scene {

template <typename Panel>
Panel& panelRoot(platform::Engine& engine, const std::string& name, platform::SceneObject& canvas, bool dimmed) {
    auto& root = ui_kit::fill(engine, name, canvas);
    // The clear root still takes touches, so an open panel covers what lies beneath.
    ui_kit::picture(root, dimmed ? ui_kit::dim() : platform::Color::fromBytes(0, 0, 0, 0));
    auto& group = root.addComponent<platform::CanvasGroup>();
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    return root.addComponent<Panel>();
}

} // namespace home_scene

#include "scenes/HomeScene.h"

#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "scenes/HomeSceneStarts.h"
#include "scenes/TemplatesUi.h"
#include "state/ObjectTag.h"

namespace {

void buildHomeScene(platform::Engine& engine) {
    auto& canvas = ui_kit::canvas(engine, "HomeCanvas", 0);
    auto& backdrop = ui_kit::fill(engine, "Backdrop", canvas);
    ui_kit::picture(backdrop, ui_kit::ink(), "art/ui/home_bg");
    auto& logo = ui_kit::box(engine, "Logo", canvas, {0, 250}, {900, 360});
    ui_kit::picture(logo, ui_kit::accent(), "art/ui/logo");
    ui_kit::label(engine, "Tagline", canvas, {0, 40}, {1200, 70}, "Sing them off the stage!", 48, ui_kit::paper());

    auto& starts = canvas.addComponent<HomeSceneStarts>();
    const platform::Ref<HomeSceneStarts> ref(&starts);
    auto call = [ref](void (HomeSceneStarts::*start)()) {
        return [ref, start] {
            if (auto* target = ref.get()) (target->*start)();
        };
    };
    ui_kit::button(engine, "btn_Tutorial", canvas, {-520, -250}, {460, 160}, "Tutorial", ui_kit::accent(),
                   call(&HomeSceneStarts::Button_Tutorial));
    ui_kit::button(engine, "btn_Week1", canvas, {0, -250}, {460, 160}, "Week 1", ui_kit::accent(),
                   call(&HomeSceneStarts::Button_Week1));
    ui_kit::button(engine, "btn_FreePlay", canvas, {520, -250}, {460, 160}, "Free play", ui_kit::accent(),
                   call(&HomeSceneStarts::Button_FreePlay));
}

} // namespace

void registerHomeScene(platform::Engine& engine) {
    engine.scenes().registerScene(ObjectTag::Scene_Home, buildHomeScene);
}

/*
 * Drives the real boot and home scenes on a headless engine so that menu tests can act like a
 * player. Construction links the art and sounds into the world's data folder and registers the
 * scenes, but loads nothing. The accessors dereference ObjectPooling's static references
 * unchecked, so enterHome() or boot() has to come first. returnHome() also needs the loader to
 * have registered itself, which boot() waits for and enterHome() does not.
 */
#include "ui/HomeWorld.h"

#include <filesystem>

#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTree.h"
#include "scenes/BootScene.h"
#include "scenes/HomeScene.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/BasicListAdapterSong.h"
#include "ui/Loading.h"
#include "ui/MenuHome.h"
#include "ui/UiTap.h"

HomeWorld::HomeWorld(bool firstRun) {
    // The menus show the shipped art, so pictures can be told apart.
    for (const char* folder : {"art", "Sounds"})
        std::filesystem::create_directory_symlink(std::filesystem::path(SINGOFF_DATA_DIR) / folder,
                                                  data.path() / folder);
    registerBootScene(engine);
    registerHomeScene(engine);
    engine.scenes().registerScene(ObjectTag::Scene_GamePlay,
                                  [this](platform::Engine&) { ++gamePlayEntries; });
    if (!firstRun)
        engine.prefs().setInt(ObjectTag::FIRST_PLAY_GAME, 1);
}

void HomeWorld::enterHome() {
    engine.scenes().loadScene(BOOT_SCENE);
    runUntil([&] { return engine.scenes().activeSceneName() == ObjectTag::Scene_Home; });
}

void HomeWorld::boot() {
    enterHome();
    runUntil([&] {
        // The reference stays empty until the loader has registered itself, so the null check must
        // come before its alpha is read.
        auto* loader = ObjectPooling::LoadingScene.as<Loading>().get();
        return loader != nullptr && engine.scenes().activeSceneName() == ObjectTag::Scene_Home &&
               loader->cgThis->alpha == 0.0f;
    });
}

void HomeWorld::returnHome() {
    auto* loader = ObjectPooling::LoadingScene.as<Loading>().get();
    // Home may already be the active scene, so its name cannot show that the reload is done. A
    // MenuHome reference different from this one can.
    const platform::Ref<platform::Component> before = ObjectPooling::MenuHome;
    loader->LoadNewScene(ObjectTag::Scene_Home);
    runUntil([&] {
        return ObjectPooling::MenuHome && !(ObjectPooling::MenuHome == before) &&
               loader->cgThis->alpha == 0.0f;
    });
}

ObjectPooling& HomeWorld::pool() const {
    return *ObjectPooling::THIS;
}
MenuHome& HomeWorld::menu() const {
    return *ObjectPooling::MenuHome.as<MenuHome>();
}
BasicListAdapterSong& HomeWorld::songList() const {
    return *menu().listSong;
}

MyListItemViewsHolder* HomeWorld::rowShowing(int position) const {
    // itemIndex counts from zero and position from one: position 10 is the row with itemIndex 9.
    // Rows scrolled out of view are not found.
    for (platform::ListRowHolder* row : songList().visibleRows())
        if (row->itemIndex + 1 == position)
            return static_cast<MyListItemViewsHolder*>(row);
    return nullptr;
}

platform::Button* HomeWorld::button(const std::string& path) const {
    return findButton(engine, path);
}

bool HomeWorld::tap(platform::Button& target) {
    return tapButton(engine, target);
}

bool HomeWorld::tap(const std::string& path) {
    platform::Button* target = button(path);
    return target != nullptr && tap(*target);
}

void HomeWorld::touchAt(platform::Vec2 screen) {
    engine.input().simulatePointerDown(screen);
    engine.input().simulatePointerUp(screen);
}

platform::Vec2 HomeWorld::centreOf(const platform::SceneObject& object) const {
    for (const platform::UiElement& element :
         platform::collectUi(const_cast<platform::Engine&>(engine), engine.renderer().screenSize()))
        if (element.object == &object)
            return {(element.screen.left + element.screen.right) / 2,
                    (element.screen.top + element.screen.bottom) / 2};
    // An object that is not among the collected elements gives this off-screen point.
    return {-1, -1};
}

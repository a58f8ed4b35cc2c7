#include "scenes/BootScene.h"

#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "scenes/Templates.h"
#include "state/ObjectPooling.h"

namespace {

void buildBootScene(platform::Engine& engine) {
    // The loader comes first: it exists before the game state, as on a phone.
    buildLoadingOverlay(engine);

    auto& state = engine.createObject("ObjectPooling");
    state.addComponent<ObjectPooling>();

    buildAdvertManager(engine);

    buildSoundManager(engine);
}

} // namespace

void registerBootScene(platform::Engine& engine) {
    registerTemplateProviders(engine);
    engine.scenes().registerScene(BOOT_SCENE, buildBootScene);
}

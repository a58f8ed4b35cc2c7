#include "scenes/BootScene.h"

#include "ads/AdvertFallback.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "scenes/Templates.h"
#include "scenes/TemplatesUi.h"
#include "state/ObjectPooling.h"

namespace {

// The advert notices sit above every scene but below the loading overlay.
constexpr int ADVERT_CANVAS_ORDER = 900;

void buildBootScene(platform::Engine& engine) {
    // The loader comes first: it exists before the game state, as on a phone.
    buildLoadingOverlay(engine);

    auto& state = engine.createObject("ObjectPooling");
    state.addComponent<ObjectPooling>();

    auto& adverts = ui_kit::canvas(engine, "AdvertNotices", ADVERT_CANVAS_ORDER);
    engine.dontDestroyOnLoad(adverts);
    auto& fallback = state.addComponent<AdvertFallback>();
    fallback.popupNoInternet = buildNoInternetPopup(engine, adverts);
    fallback.popupNotAvaiableVideo = buildNotLoadVideoPopup(engine, adverts);

    buildSoundManager(engine);
}

} // namespace

void registerBootScene(platform::Engine& engine) {
    registerTemplateProviders(engine);
    engine.scenes().registerScene(BOOT_SCENE, buildBootScene);
}

#include "scenes/LaneKeyHints.h"

#include <algorithm>

#include "gameplay/GameManger.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/ObjectPooling.h"
#include "state/PlayerOptions.h"

void LaneKeyHints::start() {
    showKeys(PlayerOptions::load(engine().prefs()));
    const auto* pool = ObjectPooling::THIS.get();
    if (pool != nullptr && pool->typeForPlaying == TypeForPlaying::Tutorial) {
        active_ = true;
        until_ = -1.0;
    } else {
        auto& prefs = engine().prefs();
        // Counted once they have been read through (below), so a song that
        // never gets going (a chart that cannot be read) writes nothing.
        active_ = prefs.getInt(SHOWN_KEY, 0) < FIRST_SONGS;
        until_ = SHOWN_SECONDS;
    }
    setAlpha(active_ ? 1.0f : 0.0f);
    follow();
}

void LaneKeyHints::update() {
    if (!active_)
        return;
    follow();
    const auto* game = GameManger::THIS.get();
    if (until_ < 0.0 || game == nullptr)
        return;
    const double past = game->SongTime() - until_;
    setAlpha(static_cast<float>(std::clamp(1.0 - past / FADE_SECONDS, 0.0, 1.0)));
    if (alpha_ == 0.0f) {
        active_ = false;
        readThrough_ = true;
    }
}

void LaneKeyHints::onDestroy() {
    // Written as the song's scene goes, not in the middle of play, where a
    // frame allocates nothing.
    if (!readThrough_)
        return;
    auto& prefs = engine().prefs();
    prefs.setInt(SHOWN_KEY, prefs.getInt(SHOWN_KEY, 0) + 1);
}

void LaneKeyHints::touched() {
    active_ = false;
    setAlpha(0.0f);
}

void LaneKeyHints::showKeys(const PlayerOptions& options) {
    for (std::size_t lane = 0; lane < labels.size(); ++lane) {
        if (auto* label = labels[lane].get())
            label->text = options.laneKeys[lane];
    }
}

void LaneKeyHints::setAlpha(float alpha) {
    alpha_ = alpha;
    for (const auto& ref : labels) {
        if (auto* label = ref.get()) {
            label->color.a = alpha;
            label->outlineColor.a = alpha;
            label->setEnabled(alpha > 0.0f);
        }
    }
}

void LaneKeyHints::follow() {
    // The stage camera and the canvas scale differ by screen shape (and the
    // screen margin shrinks the canvas), so the labels go where the receptors
    // are drawn rather than where they stand in the world.
    auto* camera = platform::Camera::main(engine());
    const platform::SceneObject* canvas = &object();
    while (canvas != nullptr && canvas->getComponent<platform::CanvasScaler>() == nullptr)
        canvas = canvas->parent().get();
    if (camera == nullptr || canvas == nullptr)
        return;
    const platform::Vec2 screen = engine().renderer().screenSize();
    const float scale = canvas->getComponent<platform::CanvasScaler>()->scaleFactor(screen);
    if (scale <= 0.0f)
        return;
    for (std::size_t lane = 0; lane < labels.size(); ++lane) {
        const auto* receptor = receptors[lane].get();
        auto* label = labels[lane].get();
        auto* layout = label != nullptr ? label->object().getComponent<platform::RectTransform>() : nullptr;
        if (receptor == nullptr || layout == nullptr)
            continue;
        const platform::Vec3 world = receptor->position();
        const platform::Vec2 at = camera->worldToScreen(world);
        // On a narrow screen the stage is drawn smaller; so are its labels.
        const float unit = (camera->worldToScreen({world.x + 1.0f, world.y, world.z}).x - at.x) / scale;
        const float shrink = std::min(1.0f, unit / REFERENCE_UNIT);
        label->fontSize = fontSize * shrink;
        layout->anchoredPosition = {(at.x - screen.x / 2.0f) / scale,
                                    (screen.y / 2.0f - at.y) / scale - belowReceptor * shrink};
    }
}

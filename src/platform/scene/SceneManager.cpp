/*
 * Switches scenes when advance() runs. Requests only record a name or an operation, so the running
 * scene is not torn down inside the call that asks for its successor. An immediate request is
 * served before the pending one, and both end in activate(), which needs a registered name.
 */
#include "platform/scene/SceneManager.h"

#include "platform/assets/AssetLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace platform {

void SceneManager::registerScene(const std::string& name, std::function<void(Engine&)> builder) {
    builders_[name] = std::move(builder);
}

std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->name_ = name;
    if (!hasScene(name))
        Log::problem("no scene named \"" + name + "\"");
    pending_ = operation;
    return operation;
}

void SceneManager::loadScene(const std::string& name) {
    immediate_ = name;
}

void SceneManager::advance() {
    if (!immediate_.empty()) {
        // Emptied before the builder runs, so a loadScene() made by that builder is kept for the
        // next advance().
        const std::string name = std::exchange(immediate_, {});
        if (hasScene(name))
            activate(name);
    }
    if (!pending_ || !hasScene(pending_->name_))
        return;
    // Building happens at activation; the climb to 0.9 stands for the load.
    pending_->progress_ = std::min(0.9f, pending_->progress_ + 0.3f);
    // Progress goes 0.3, 0.6, 0.9, so the third call is the earliest that can activate.
    if (pending_->progress_ >= 0.9f && pending_->allowSceneActivation) {
        // Taken out of pending_ first, so a load started by the builder is not lost.
        auto operation = std::move(pending_);
        activate(operation->name_);
        operation->progress_ = 1.0f;
        operation->done_ = true;
    }
}

void SceneManager::activate(const std::string& name) {
    engine_.clearScene();
    // What only the previous scene showed goes with it, before the next one loads its own.
    if (auto* assets = engine_.findService<AssetLoader>())
        assets->unloadUnusedAssets();
    active_ = name;
    Engine::AwakeBatch batch(engine_);
    builders_.at(name)(engine_);
}

} // namespace platform

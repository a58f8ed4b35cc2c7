#pragma once
// Scenes by name: each is a builder that creates its objects. Loading is
// asynchronous with activation held back: progress climbs to 0.9 and waits
// there until activation is allowed; activation (at the end of a frame)
// removes every object that is not persistent and runs the builder.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

class Engine;

// A scene load in progress.
class SceneLoadOperation {
  public:
    // 0..1; stays at 0.9 until activation is allowed, 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Set to let the scene activate once loaded.
    bool allowSceneActivation = false;
    const std::string& sceneName() const { return name_; }

  private:
    friend class SceneManager;
    std::string name_;
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager {
  public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    // Registers the builder of the scene `name`.
    void registerScene(const std::string& name, std::function<void(Engine&)> builder);
    bool hasScene(const std::string& name) const { return builders_.count(name) != 0; }
    // Starts loading `name`; an unknown name yields an operation that never finishes.
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(const std::string& name);
    // Switches to `name` at the end of this frame, with no progress.
    void loadScene(const std::string& name);
    const std::string& activeSceneName() const { return active_; }
    // True from a load request until its scene is active.
    bool loading() const { return pending_ != nullptr || !immediate_.empty(); }

    // Advances the pending load; activates it when allowed (engine, frame end).
    void advance();

  private:
    void activate(const std::string& name);

    Engine& engine_;
    std::map<std::string, std::function<void(Engine&)>> builders_;
    std::shared_ptr<SceneLoadOperation> pending_;
    std::string immediate_;
    std::string active_;
};

} // namespace platform

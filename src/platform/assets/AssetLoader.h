#pragma once
// Assets by address: audio clips and pictures decoded (optionally on a
// worker thread) and cached; template objects built by providers the game
// registers; animation controllers looked up by name. Completions are
// delivered on the main thread at the delivery step of a later frame. A
// missing or unreadable file is a failed operation with a reason.
#include "platform/animation/AnimatorController.h"
#include "platform/assets/AsyncOperationHandle.h"
#include "platform/core/Ref.h"
#include "platform/core/Result.h"
#include "platform/scene/Prefab.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

struct AudioClip;
struct Picture;
class Engine;
class SceneObject;

// Asynchronous loading by address.
class AssetLoader {
  public:
    using TemplateProvider = std::function<Result<Prefab>(std::string_view address)>;

    AssetLoader(Engine& engine, std::filesystem::path dataFolder, bool decodeOnWorker);
    // Adds a loader to engine whose completions arrive at the engine's completion step.
    static AssetLoader& install(Engine& engine, std::filesystem::path dataFolder, bool decodeOnWorker);
    ~AssetLoader();

    // Loads an audio clip ("Music/x", "Voices/x", "Sounds/x" ...).
    AsyncOperationHandle<AudioClip> loadAudioClip(std::string_view address);
    // Loads a picture ("Conversation/x", "art/...").
    AsyncOperationHandle<Picture> loadPicture(std::string_view address);
    // Builds a template object ("Enemy/x", "BG/x") under `parent` (or at the root).
    AsyncOperationHandle<SceneObject> instantiateAsync(std::string_view address,
                                                       Ref<SceneObject> parent = {});
    // Makes template addresses starting with `prefix` resolve through `provider`.
    void registerTemplateProvider(std::string prefix, TemplateProvider provider);

    // Drops the loader's hold on a loaded asset; instantiated objects are not destroyed.
    void release(AsyncOperationHandle<AudioClip>& handle);
    void release(AsyncOperationHandle<Picture>& handle);
    void release(AsyncOperationHandle<SceneObject>& handle);
    // Forgets every cached asset that no handle holds and nothing else uses;
    // a scene change does this once the previous scene's objects are gone.
    void unloadUnusedAssets();
    // Number of assets in the cache.
    std::size_t cachedCount() const;

    // An animation controller by resource name (Animators/<name>.json), cached.
    Result<std::shared_ptr<const AnimatorController>> loadAnimatorController(std::string_view name);
    // The one picture cache of the game: a picture by path ("art/ui/x"),
    // its header read now on first use (the pixels are decoded when a
    // renderer first draws it) and shared by everything that shows it until
    // nothing does. A missing or unreadable file is reported once and reads
    // as nullptr; an empty path is nullptr without a report.
    std::shared_ptr<Picture> picture(std::string_view path);

    // Engine frame step: delivers the operations finished before this frame.
    void deliver();
    // Number of operations not yet delivered.
    std::size_t pendingCount() const;

  private:
    struct CacheEntry;
    struct Job;
    void submit(std::unique_ptr<Job> job);
    void workerLoop();
    CacheEntry* cached(std::string_view address);
    // A file decoded by `decode` (on the worker when there is one) into the cache slot `slot`.
    template <class T, class Decode>
    AsyncOperationHandle<T> loadFile(std::string_view address, std::shared_ptr<T> CacheEntry::*slot,
                                     Decode decode);

    Engine& engine_;
    std::filesystem::path dataFolder_;
    bool decodeOnWorker_;
    std::map<std::string, TemplateProvider, std::less<>> providers_;
    std::map<std::string, std::unique_ptr<CacheEntry>, std::less<>> cache_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::unique_ptr<Job>> queue_;
    std::vector<std::unique_ptr<Job>> finished_;
    std::vector<std::unique_ptr<Job>> waiting_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace platform

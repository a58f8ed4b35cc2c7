#pragma once
// The engine: owns the scene's objects, the persistent set and the services,
// and runs one frame at a time in a fixed order:
//   1 time  2 input  3 physics steps  4 start + update  5 sequences, delayed
//   calls  6 tweens  7 asset completions  8 deferred destroys, scene
//   activation  9 render.
#include "platform/core/EventObserver.h"
#include "platform/core/Math.h"
#include "platform/core/Network.h"
#include "platform/core/Ref.h"
#include "platform/engine/FramePhase.h"
#include "platform/engine/Time.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneObject.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class AssetLoader;
class AudioMixer;
struct EngineConfig;
class FrameClock;
class Input;
class Physics2D;
class PreferenceStore;
class Random;
class Renderer;
class SceneManager;
class TweenSystem;
class UiSystem;
enum class LogPolicy;

class Engine {
  public:
    // A bare engine on a fixed 1/60 s clock and the build's data folder:
    // scenes, sequences and services installed by hand (tests).
    Engine();
    // A bare engine on the fixed clock, reading that data folder.
    explicit Engine(std::string dataFolder);
    // A bare engine on that clock (a FixedClock when null), reading the
    // build's data folder or the one given.
    explicit Engine(std::unique_ptr<FrameClock> clock);
    Engine(std::unique_ptr<FrameClock> clock, std::string dataFolder);
    // An engine with every service the game uses: tweens, physics, assets,
    // presentation, the house advert service and an in-memory preference
    // store until setPrefs (include platform/engine/EngineConfig.h).
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame.
    void frame();
    Time& time() { return time_; }
    const Time& time() const { return time_; }

    // The read-only data folder this engine's assets and tables come from.
    const std::string& dataFolder() const { return dataFolder_; }
    // A file within it: dataFolder() + "/" + relative.
    std::string dataPath(std::string_view relative) const;

    // A new, active object in the current scene (under `parent` when given).
    SceneObject& createObject(std::string name, Ref<SceneObject> parent = {});
    // Copies a template object to a world position / under a parent.
    Ref<SceneObject> instantiate(const Prefab& prefab, Vec3 position);
    Ref<SceneObject> instantiate(const Prefab& prefab, Ref<SceneObject> parent);
    // Removes the object and its children at the end of the frame (or after a delay in game time).
    void destroy(Ref<SceneObject> object, float delaySeconds = 0);
    // Removes one component at the end of the frame.
    void destroy(Component& component);
    // Deactivates the object after a delay in game time, at the point of the
    // frame where a timed destroy would remove it: how a pooled object goes
    // back to its pool on the frame its fresh copy would have been removed.
    void deactivate(Ref<SceneObject> object, float delaySeconds);
    // Keeps the object (its root, with all children) across scene changes.
    void dontDestroyOnLoad(SceneObject& object);
    bool isPersistent(const SceneObject& object) const;

    // The first live component of type T, in creation order, for which `accepts`
    // holds (it only reads: adding or removing components in it is not allowed).
    template <typename T, typename Accepts> T* findFirstObjectOfType(Accepts accepts) const {
        for (void* t :
             componentsOfType(typeKey<T>(), [](Component& c) -> void* { return dynamic_cast<T*>(&c); }))
            if (accepts(*static_cast<T*>(t)))
                return static_cast<T*>(t);
        return nullptr;
    }
    // Every live component of type T, in creation order.
    template <typename T> std::vector<T*> findObjectsOfType() const {
        std::vector<T*> found;
        findObjectsOfType(found);
        return found;
    }
    // The same into `found` (emptied first), which keeps its capacity from call to call.
    template <typename T> void findObjectsOfType(std::vector<T*>& found) const {
        const std::vector<void*>& list =
            componentsOfType(typeKey<T>(), [](Component& c) -> void* { return dynamic_cast<T*>(&c); });
        found.clear();
        found.reserve(list.size());
        for (void* t : list)
            found.push_back(static_cast<T*>(t));
    }
    // The first active object called name, in creation order; empty when none is.
    Ref<SceneObject> find(std::string_view name) const;
    // Every live top-level object.
    std::vector<Ref<SceneObject>> rootObjects() const;

    // While a batch is open, awake() of newly added components waits until the
    // batch closes, so a template's components all exist before any wakes up.
    class AwakeBatch {
      public:
        explicit AwakeBatch(Engine& engine);
        ~AwakeBatch();
        AwakeBatch(const AwakeBatch&) = delete;
        AwakeBatch& operator=(const AwakeBatch&) = delete;

      private:
        Engine& engine_;
    };

    // Services. Presentation and content services are installed by the app and
    // by tests; each is reached by its type.
    template <typename S> S& adoptService(std::unique_ptr<S> service) {
        S& ref = *service;
        services_.push_back({serviceKey<S>(), std::shared_ptr<void>(std::move(service))});
        return ref;
    }
    template <typename S, typename... Args> S& emplaceService(Args&&... args) {
        return adoptService(std::make_unique<S>(std::forward<Args>(args)...));
    }
    // The installed service of type S, or nullptr.
    template <typename S> S* findService() const {
        for (const auto& s : services_)
            if (s.key == serviceKey<S>())
                return static_cast<S*>(s.instance.get());
        return nullptr;
    }
    template <typename S> S& service() const {
        S* found = findService<S>();
        if (!found)
            missingService();
        return *found;
    }
    // Replaces the preference store (the app opens the one on disk).
    void setPrefs(std::unique_ptr<PreferenceStore> store);
    TweenSystem& tweens() const { return service<TweenSystem>(); }
    Physics2D& physics() const { return service<Physics2D>(); }
    AssetLoader& assets() const { return service<AssetLoader>(); }
    PreferenceStore& prefs() const { return service<PreferenceStore>(); }
    Renderer& renderer() const { return service<Renderer>(); }
    AudioMixer& audio() const { return service<AudioMixer>(); }
    Input& input() const { return service<Input>(); }
    UiSystem& ui() const { return service<UiSystem>(); }
    SceneManager& scenes() { return *scenes_; }
    Random& random() { return *random_; }
    Network& network() { return network_; }
    EventObserver& events() { return events_; }

    // Runs `step` at that point of every frame (services hook in here).
    void onPhase(FramePhase phase, std::function<void()> step);

    // Which log lines the run prints from now on (the app decides; problems
    // are always reported).
    void setLogPolicy(LogPolicy policy);

    // Asks the main loop to stop after this frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Waits for the next frame if the clock paces (windowed runs), unless the
    // renderer's presenting waits for the display's refresh already.
    void pace();
    // The frame clock's steady counter now, in seconds (the base of frame and input stamps).
    double now() const;

  private:
    friend class Component;
    friend class SceneObject;
    friend class SceneManager;

    // One address per service type; works for types only declared here.
    template <typename S> static const void* serviceKey() {
        static const char key = 0;
        return &key;
    }
    template <typename T> static const void* typeKey() {
        static const char key = 0;
        return &key;
    }
    // The live components one type's cast accepts (as that type's pointers), in
    // creation order; rescanned only after components came or went.
    using TypeCast = void* (*)(Component&);
    const std::vector<void*>& componentsOfType(const void* key, TypeCast cast) const;
    struct TypeList {
        std::uint64_t generation = 0;
        std::vector<void*> items;
    };
    struct ServiceSlot {
        const void* key;
        std::shared_ptr<void> instance;
    };
    struct RunningSequence {
        std::uint64_t id;
        Ref<Component> owner;
        Sequence root;
        unsigned long long waitFrame = 0; // the frame in which its current wait began
        bool resuming = false;
        bool cancelled = false;
    };
    struct DelayedCall {
        Ref<Component> owner;
        std::string name;
        float remaining;
    };
    struct TimedDestroy {
        Ref<SceneObject> object;
        float remaining;
        // Only deactivated, not removed.
        bool deactivateOnly = false;
    };

    [[noreturn]] static void missingService();
    void registerComponent(Component& component);
    void wake(Component& component);
    SequenceHandle startSequence(Component& owner, Sequence sequence);
    // Resumes a running sequence; false once it has ended or was stopped meanwhile.
    bool resumeSequence(std::uint64_t id, std::coroutine_handle<> leaf);
    RunningSequence* findSequence(std::uint64_t id);
    void stopSequence(std::uint64_t id);
    void stopSequencesOf(const Component& owner);
    void stopSequencesWhere(const std::function<bool(const RunningSequence&)>& stops);
    void resumeSequences();
    void runDelayedCalls();
    void runPhase(FramePhase phase);
    void countDownTimedDestroys();
    void processDestroys();
    void destroyNow(SceneObject& object);
    void destroyComponentNow(Component& component);
    void markDestroying(SceneObject& object);
    // Destroys every object that is not persistent (scene change).
    void clearScene();

    std::unique_ptr<FrameClock> clock_;
    std::string dataFolder_;
    Time time_;
    double fixedAccumulator_ = 0;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Ref<Component>> components_;
    // Counts every arrival and removal of a component, so a type's list knows when it is stale.
    std::uint64_t componentsGeneration_ = 1;
    mutable std::unordered_map<const void*, TypeList> typeLists_;
    std::vector<Ref<SceneObject>> persistentRoots_;
    std::vector<Ref<SceneObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    std::vector<Ref<SceneObject>> destroyingObjects_;
    std::vector<Ref<Component>> destroyingComponents_;
    std::vector<TimedDestroy> timedDestroy_;
    std::vector<RunningSequence> sequences_;
    std::vector<std::uint64_t> resumeIds_;
    std::vector<DelayedCall> delayedCalls_;
    std::vector<Ref<Component>> awaitingAwake_;
    int awakeBatchDepth_ = 0;
    std::uint64_t nextSequenceId_ = 1;
    // A deque: a step may hook another phase while it runs without moving the one running.
    std::deque<std::pair<FramePhase, std::function<void()>>> phaseSteps_;
    std::vector<ServiceSlot> services_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Random> random_;
    Network network_;
    EventObserver events_;
    bool quitRequested_ = false;
};

} // namespace platform

/*
 * Runs the scene one frame at a time and holds its objects, sequences and services. frame()
 * advances time, then lets phase steps and components act in turn. Objects are owned by objects_,
 * while the component and request lists hold weak handles that read empty after a removal. A
 * request to destroy only marks and queues; processDestroys() does the removal late in the frame,
 * so pointers stay good through the updates. Callbacks may add components, sequences or requests
 * as they run, which is why the loops go by index, by id or over a list moved aside.
 */
#include "platform/engine/Engine.h"

#include "platform/ads/HouseAdvertService.h"
#include "platform/assets/AssetLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/EngineConfig.h"
#include "platform/engine/FrameClock.h"
#include "platform/files/DataFolder.h"
#include "platform/physics/Physics2D.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Presentation.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {
// A wait counts as over when less than this is left, so 180 frames of 1/60 s
// end a 3 s wait despite float rounding.
constexpr float waitEpsilon = 1e-5f;
// Physics catches up at most this many steps in one frame.
constexpr int maxPhysicsSteps = 20;
} // namespace

Engine::Engine() : Engine(std::unique_ptr<FrameClock>{}) {}

Engine::Engine(std::string dataFolder) : Engine(std::unique_ptr<FrameClock>{}, std::move(dataFolder)) {}

Engine::Engine(std::unique_ptr<FrameClock> clock) : Engine(std::move(clock), builtInDataFolder()) {}

// The other constructors end up here, so a null clock is replaced in one place. scenes_ is handed
// the engine before random_ and the members after it exist, so SceneManager's constructor must not
// reach for them.
Engine::Engine(std::unique_ptr<FrameClock> clock, std::string dataFolder)
    : clock_(clock ? std::move(clock) : std::make_unique<FixedClock>()), dataFolder_(std::move(dataFolder)),
      scenes_(std::make_unique<SceneManager>(*this)), random_(std::make_unique<Random>()) {}

// Only the clock is moved out of config, so the body can still read the other fields. The order of
// the installs counts: steps of one phase run in the order they were hooked, and the destructor
// drops the last added service first.
Engine::Engine(EngineConfig config) : Engine(std::move(config.clock), config.dataFolder.string()) {
    random().seed(config.seed);
    TweenSystem::install(*this);
    Physics2D::install(*this);
    AssetLoader::install(*this, config.dataFolder, config.decodeOnWorker);
    installPresentation(*this, {.headless = config.headless,
                                .width = config.width,
                                .height = config.height,
                                .recordAudioPath = config.recordAudioPath});
    adoptService(PreferenceStore::inMemory());
    HouseAdvertService::install(*this, (config.dataFolder / config.advertSettings).string());
}

void Engine::setPrefs(std::unique_ptr<PreferenceStore> store) {
    // findService() returns the first match, so the old store has to go or the new one would never
    // be found.
    std::erase_if(services_, [](const ServiceSlot& s) { return s.key == serviceKey<PreferenceStore>(); });
    adoptService(std::move(store));
}

// Takes things down from the users to what they use: sequences and delayed calls, then objects,
// whose onDestroy() can still reach the services, then phase steps, which may refer to services,
// and finally the services, newest first.
Engine::~Engine() {
    sequences_.clear();
    delayedCalls_.clear();
    // Children go with their roots; delete the roots from the last created.
    while (!objects_.empty()) {
        SceneObject* last = objects_.back().get();
        destroyNow(last->root());
    }
    phaseSteps_.clear();
    while (!services_.empty())
        services_.pop_back();
}

std::string Engine::dataPath(std::string_view relative) const {
    std::string path = dataFolder_;
    path += '/';
    path += relative;
    return path;
}

void Engine::pace() {
    // Presenting has already waited for the display's refresh: sleeping as well would halve the rate.
    if (const Renderer* renderer = findService<Renderer>(); renderer && renderer->pacesFrames())
        return;
    clock_->pace(time_.targetFrameRate);
}

double Engine::now() const {
    return clock_->now();
}

void Engine::setLogPolicy(LogPolicy policy) {
    Log::setEnabled(policy == LogPolicy::DiagnosticLines);
}

// Must not return: service() dereferences its null pointer right after this call.
void Engine::missingService() {
    Log::problem("an engine service was used before it was installed");
    std::abort();
}

void Engine::frame() {
    double elapsed = clock_->elapsed(time_.targetFrameRate);
    // A clock that steps back counts as no time, and the cap below cuts a long stall to
    // Time::maxDeltaTime.
    if (elapsed < 0)
        elapsed = 0;
    const float unscaled = static_cast<float>(std::min<double>(elapsed, Time::maxDeltaTime));
    time_.unscaledDeltaTime = unscaled;
    time_.deltaTime = unscaled * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += unscaled;
    time_.frameStamp = clock_->now();
    ++time_.frameCount;

    runPhase(FramePhase::Input);

    // Physics runs on scaled time in fixed steps. With a step of 0.02 s and frames of 0.03 s, the
    // first frame runs one step and keeps 0.01 s, and the second runs two. The 1e-7 forgives a sum
    // that rounding left just below a whole step.
    fixedAccumulator_ += time_.deltaTime;
    for (int steps = 0; fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime && steps < maxPhysicsSteps;
         ++steps) {
        runPhase(FramePhase::PhysicsStep);
        fixedAccumulator_ -= time_.fixedDeltaTime;
    }
    // True only when the step limit cut the loop short. With 0.5 s to catch up and a step of 0.02
    // s, 20 steps use 0.4 s; the other 0.1 s is dropped so the lag does not pile up over the next
    // frames.
    if (fixedAccumulator_ > time_.fixedDeltaTime)
        fixedAccumulator_ = 0;

    // The count is taken once, so a component added by a start() or update() waits for the next
    // frame at the earliest. Access is by index because such an addition may reallocate the
    // vector.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i].get();
        if (c && c->awoken_ && !c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->start();
        }
    }
    // A separate pass, so the start() calls of this frame are all done before the first update().
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i].get();
        if (c && c->started_ && c->isActiveAndEnabled())
            c->update();
    }

    resumeSequences();
    runDelayedCalls();
    runPhase(FramePhase::Tweens);
    runPhase(FramePhase::Completions);

    countDownTimedDestroys();
    // This pass finishes the frame's own removals before the scene manager acts; the one after
    // advance() takes requests made there, so they are carried out before rendering.
    processDestroys();
    scenes_->advance();
    processDestroys();

    runPhase(FramePhase::Render);
}

SceneObject& Engine::createObject(std::string name, Ref<SceneObject> parent) {
    // Held by pointer, so the returned reference stays valid when objects_ grows.
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& object = *objects_.back();
    if (parent)
        object.setParent(parent, false);
    return object;
}

Ref<SceneObject> Engine::instantiate(const Prefab& prefab, Vec3 position) {
    AwakeBatch batch(*this);
    SceneObject& root = createObject(prefab.name);
    if (prefab.build)
        prefab.build(*this, root);
    // Set after build, so it replaces a position chosen there, and before the batch closes at the
    // end of the scope, so awake() already sees it.
    root.setPosition(position);
    return Ref<SceneObject>(root);
}

Ref<SceneObject> Engine::instantiate(const Prefab& prefab, Ref<SceneObject> parent) {
    AwakeBatch batch(*this);
    SceneObject& root = createObject(prefab.name, parent);
    if (prefab.build)
        prefab.build(*this, root);
    return Ref<SceneObject>(root);
}

// A second request for the same object is simply queued again, and its handle reads empty by the
// time it is handled. A delayed request leaves the object unmarked until its time has run out.
void Engine::destroy(Ref<SceneObject> object, float delaySeconds) {
    SceneObject* target = object.get();
    if (!target)
        return;
    if (delaySeconds > 0) {
        timedDestroy_.push_back({object, delaySeconds});
        return;
    }
    markDestroying(*target);
    pendingDestroy_.push_back(object);
}

void Engine::deactivate(Ref<SceneObject> object, float delaySeconds) {
    if (SceneObject* target = object.get()) {
        if (delaySeconds > 0)
            timedDestroy_.push_back({object, delaySeconds, true});
        else
            target->setActive(false);
    }
}

void Engine::destroy(Component& component) {
    pendingComponentDestroy_.push_back(Ref<Component>(&component));
}

void Engine::dontDestroyOnLoad(SceneObject& object) {
    // The root is what gets recorded, since isPersistent() climbs to the top before comparing. The
    // check keeps a root from being listed twice.
    Ref<SceneObject> root(object.root());
    if (!isPersistent(*root))
        persistentRoots_.push_back(root);
}

bool Engine::isPersistent(const SceneObject& object) const {
    const SceneObject* top = &object;
    while (SceneObject* p = top->parent().get())
        top = p;
    return std::any_of(persistentRoots_.begin(), persistentRoots_.end(),
                       [&](const Ref<SceneObject>& r) { return r.get() == top; });
}

std::vector<Ref<SceneObject>> Engine::rootObjects() const {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& o : objects_)
        if (!o->parent())
            roots.emplace_back(o.get());
    return roots;
}

Ref<SceneObject> Engine::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->name == name && o->activeInHierarchy())
            return Ref<SceneObject>(o.get());
    return {};
}

Engine::AwakeBatch::AwakeBatch(Engine& engine) : engine_(engine) {
    ++engine_.awakeBatchDepth_;
}

Engine::AwakeBatch::~AwakeBatch() {
    if (--engine_.awakeBatchDepth_ > 0)
        return;
    // Only the outermost batch gets this far. The list is moved aside because an awake() may open
    // a batch of its own, which fills and drains awaitingAwake_ while this loop is still walking
    // its entries.
    while (!engine_.awaitingAwake_.empty()) {
        auto waiting = std::move(engine_.awaitingAwake_);
        engine_.awaitingAwake_.clear();
        for (auto& ref : waiting)
            if (Component* c = ref.get())
                engine_.wake(*c);
    }
}

void Engine::onPhase(FramePhase phase, std::function<void()> step) {
    phaseSteps_.emplace_back(phase, std::move(step));
}

void Engine::runPhase(FramePhase phase) {
    // size() is read on each turn, so a step hooked for the phase now running is still called in
    // this frame.
    for (std::size_t i = 0; i < phaseSteps_.size(); ++i)
        if (phaseSteps_[i].first == phase) {
            // By reference: copying the step's function would allocate every frame.
            phaseSteps_[i].second();
        }
}

// Returns a cached list, scanned again only when the generation has moved on. A new entry starts
// at 0 and the counter at 1, so the first query scans. Don't keep the reference across additions
// or removals: a later query for the same type refills the list. Items are the pointers cast
// returned, which may differ from the Component's own address.
const std::vector<void*>& Engine::componentsOfType(const void* key, TypeCast cast) const {
    TypeList& list = typeLists_[key];
    if (list.generation != componentsGeneration_) {
        list.items.clear();
        for (const auto& c : components_)
            if (Component* live = c.get())
                if (void* t = cast(*live))
                    list.items.push_back(t);
        list.generation = componentsGeneration_;
    }
    return list.items;
}

void Engine::registerComponent(Component& component) {
    ++componentsGeneration_;
    components_.emplace_back(&component);
    // Outside a batch, awake() and possibly onEnable() run before this call returns.
    if (awakeBatchDepth_ > 0)
        awaitingAwake_.emplace_back(&component);
    else
        wake(component);
}

void Engine::wake(Component& component) {
    if (component.awoken_)
        return;
    // Set before the call, so an awake() that leads back here is not run twice.
    component.awoken_ = true;
    Ref<Component> alive(&component);
    component.awake();
    // The handle is tested first, in case awake() ended the component. running_ records that
    // onEnable() was called, and removal calls onDisable() only when it is set, which keeps the
    // two paired.
    if (alive && component.isActiveAndEnabled() && !component.running_) {
        component.running_ = true;
        component.onEnable();
    }
}

SequenceHandle Engine::startSequence(Component& owner, Sequence sequence) {
    if (sequence.done())
        return {};
    const std::uint64_t id = nextSequenceId_++;
    // Taken before the move below, after which sequence no longer owns the coroutine.
    const auto leaf = sequence.handle();
    sequences_.push_back({id, Ref<Component>(&owner), std::move(sequence)});
    // Runs at once up to its first wait, like any other call.
    return resumeSequence(id, leaf) ? SequenceHandle{id} : SequenceHandle{};
}

bool Engine::resumeSequence(std::uint64_t id, std::coroutine_handle<> leaf) {
    // The sequence may stop itself, or be stopped by whatever it calls, while
    // it runs: the stop only marks it, and its frame goes once it has suspended.
    findSequence(id)->resuming = true;
    leaf.resume();
    // Looked up again, because the resumed code may have started or stopped other sequences and so
    // moved the vector's entries.
    RunningSequence* running = findSequence(id);
    running->resuming = false;
    if (running->cancelled || running->root.handle().promise().state->done) {
        sequences_.erase(sequences_.begin() + (running - sequences_.data()));
        return false;
    }
    // A wait begun in this frame is first checked in the next one.
    running->waitFrame = time_.frameCount;
    return true;
}

Engine::RunningSequence* Engine::findSequence(std::uint64_t id) {
    auto it = std::find_if(sequences_.begin(), sequences_.end(),
                           [&](const RunningSequence& s) { return s.id == id; });
    return it == sequences_.end() ? nullptr : &*it;
}

void Engine::stopSequence(std::uint64_t id) {
    stopSequencesWhere([&](const RunningSequence& s) { return s.id == id; });
}

void Engine::stopSequencesOf(const Component& owner) {
    // Sequences whose owner is already gone are swept out along with this owner's.
    stopSequencesWhere([&](const RunningSequence& s) { return s.owner.get() == &owner || !s.owner; });
}

void Engine::stopSequencesWhere(const std::function<bool(const RunningSequence&)>& stops) {
    std::erase_if(sequences_, [&](RunningSequence& s) {
        if (!stops(s))
            return false;
        s.cancelled = true;
        // An entry that is being resumed stays in the list; resumeSequence() sees cancelled and
        // erases it.
        return !s.resuming;
    });
}

void Engine::resumeSequences() {
    // A member, so that resuming allocates nothing once warm; sequences resumed here may start others.
    std::vector<std::uint64_t>& ids = resumeIds_;
    ids.clear();
    for (const auto& s : sequences_)
        ids.push_back(s.id);
    // Working from ids, a sequence stopped earlier in this pass is just not found, and one started
    // during it is not in the list.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::uint64_t id = ids[i];
        RunningSequence* running = findSequence(id);
        if (!running || running->cancelled)
            continue;
        if (!running->owner) {
            stopSequence(id);
            continue;
        }
        // A 3 s wait begun in frame 10 has waitFrame 10, so it is passed over there and first
        // loses time in frame 11; at 1/60 s per frame it ends in frame 190.
        if (running->waitFrame >= time_.frameCount)
            continue;
        SequenceState& state = *running->root.handle().promise().state;
        SequenceWait& wait = state.wait;
        bool ready = false;
        switch (wait.kind) {
        case SequenceWait::Kind::None:
        case SequenceWait::Kind::NextFrame:
            ready = true;
            break;
        case SequenceWait::Kind::Seconds:
            wait.remaining -= time_.delta(wait.clock);
            ready = wait.remaining <= waitEpsilon;
            break;
        case SequenceWait::Kind::Until:
            ready = wait.until && wait.until();
            break;
        }
        if (!ready)
            continue;
        // Cleared before resuming, since a new wait set while the coroutine runs must not be wiped
        // afterwards.
        state.wait = {};
        resumeSequence(id, state.leaf);
    }
}

void Engine::runDelayedCalls() {
    // Moved aside, so calls queued by callOffered() land in the emptied member. They are appended
    // behind those still waiting and lose no time until the next frame.
    auto calls = std::move(delayedCalls_);
    delayedCalls_.clear();
    std::vector<DelayedCall> kept;
    for (auto& call : calls) {
        if (!call.owner)
            continue;
        // An entry queued earlier in this frame, say in an update(), already loses this frame's
        // time: 0.5 s at 0.1 s per frame fires on the fifth frame, counting the current one.
        call.remaining -= time_.deltaTime;
        if (call.remaining <= waitEpsilon)
            call.owner->callOffered(call.name);
        else
            kept.push_back(std::move(call));
    }
    kept.insert(kept.end(), std::make_move_iterator(delayedCalls_.begin()),
                std::make_move_iterator(delayedCalls_.end()));
    delayedCalls_ = std::move(kept);
}

// Flags the whole subtree as soon as the request is taken, while the objects themselves live on
// until processDestroys().
void Engine::markDestroying(SceneObject& object) {
    object.destroying_ = true;
    for (const auto& c : object.children_)
        if (c)
            markDestroying(*c);
}

void Engine::countDownTimedDestroys() {
    // By index over the entries of this frame: a deactivated object's onDisable
    // may ask for another timed removal, which waits for the next frame.
    const std::size_t count = timedDestroy_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TimedDestroy& timed = timedDestroy_[i];
        timed.remaining -= time_.deltaTime;
        if (timed.remaining > waitEpsilon || !timed.object)
            continue;
        if (timed.deactivateOnly) {
            // A copy, because setActive() may lead to a new timed request that reallocates the
            // vector and leaves timed dangling.
            const Ref<SceneObject> object = timed.object;
            object->setActive(false);
            continue;
        }
        markDestroying(*timed.object);
        pendingDestroy_.push_back(timed.object);
    }
    std::erase_if(timedDestroy_,
                  [](const TimedDestroy& t) { return !t.object || t.remaining <= waitEpsilon; });
}

void Engine::processDestroys() {

    // Swapped with lists kept from frame to frame, so removing allocates nothing once warm;
    // removals asked for by onDestroy land in the emptied lists and run in the next round.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        destroyingComponents_.clear();
        destroyingComponents_.swap(pendingComponentDestroy_);
        for (auto& ref : destroyingComponents_)
            if (Component* c = ref.get())
                destroyComponentNow(*c);
        destroyingObjects_.clear();
        destroyingObjects_.swap(pendingDestroy_);
        // An object queued twice, or already removed along with its parent, reads empty here and
        // is skipped.
        for (auto& ref : destroyingObjects_)
            if (SceneObject* o = ref.get())
                destroyNow(*o);
    }
    destroyingComponents_.clear();
    destroyingObjects_.clear();
    // Dead handles stay in these two lists until now, so code that walks them earlier has to test
    // each one.
    std::erase_if(components_, [](const Ref<Component>& c) { return !c; });
    std::erase_if(persistentRoots_, [](const Ref<SceneObject>& r) { return !r; });
}

void Engine::destroyComponentNow(Component& component) {
    SceneObject& owner = component.object();
    if (component.running_) {
        component.running_ = false;
        component.onDisable();
    }
    component.onDestroy();
    stopSequencesOf(component);
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    // The erase ends the component's life, so component must not be used past this point.
    if (it != list.end())
        list.erase(it);
    // After the removal: an onDestroy that looked components up must not leave this one listed.
    ++componentsGeneration_;
}

// Removes at once, children first: their subtrees are finished before this object's own components
// get onDisable() and onDestroy(). The erase from objects_ frees the object, so callers must not
// use the reference afterwards.
void Engine::destroyNow(SceneObject& object) {
    object.destroying_ = true;
    // Moved out rather than copied: each child would take itself off the list as it goes anyway.
    const auto kids = std::move(object.children_);
    object.children_.clear();
    for (const auto& k : kids)
        if (SceneObject* child = k.get())
            destroyNow(*child);
    // size() is read on each turn, so a component that an onDestroy() adds to this object is taken
    // down too.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.running_) {
            c.running_ = false;
            c.onDisable();
        }
        c.onDestroy();
        stopSequencesOf(c);
    }
    if (SceneObject* p = object.parent_.get())
        p->removeChild(&object);
    auto it =
        std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
    if (it != objects_.end())
        objects_.erase(it);
    ++componentsGeneration_;
}

void Engine::clearScene() {
    // rootObjects() returns a separate list of handles, so objects_ may shrink during the walk,
    // and a root removed meanwhile reads empty. Removal happens right here, without the
    // end-of-frame queue.
    for (auto& root : rootObjects())
        if (SceneObject* r = root.get(); r && !isPersistent(*r))
            destroyNow(*r);
    std::erase_if(components_, [](const Ref<Component>& c) { return !c; });
}

} // namespace platform

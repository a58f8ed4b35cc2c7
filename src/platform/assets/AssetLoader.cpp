/*
 * Loads clips and pictures by address, builds scene objects from templates, and caches what it has
 * read. An asynchronous request becomes a Job: submit stamps it with the current frame, its work
 * runs on the worker or, with decodeOnWorker_ off, inside the call, and deliver finishes its
 * handle in a later frame. Jobs travel through queue_, finished_ and waiting_. The worker shares
 * only queue_, finished_ and stopping_ with the main thread, under mutex_; the caches and
 * providers_ are not touched by it. picture and loadAnimatorController bypass the jobs and answer
 * at once.
 */
#include "platform/assets/AssetLoader.h"

#include "platform/assets/AssetAddress.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/PictureFile.h"

#include <algorithm>

namespace platform {
namespace {

// Clips are decoded at the mixer's rate.
constexpr int SAMPLE_RATE = 48000;

// The first candidate file of an address that exists, or an error naming what was tried.
Result<std::filesystem::path> locate(const std::filesystem::path& dataFolder, std::string_view address) {
    auto candidates = assetFilesFor(dataFolder, address);
    if (candidates.empty())
        return Error{"the address '" + std::string(address) + "' names no kind of asset"};
    // The error_code overload does not throw, so a candidate that cannot be examined is passed
    // over like an absent one. Candidate order decides: with both x.ogg and x.wav present,
    // "Music/x" gives x.ogg.
    std::error_code ec;
    for (auto& c : candidates)
        if (std::filesystem::is_regular_file(c, ec))
            return c;
    return Error{"no file for the address '" + std::string(address) + "' (looked for " +
                 candidates.front().string() + ")"};
}

} // namespace

struct AssetLoader::CacheEntry {
    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<Picture> picture;
    // Successful loadAudioClip and loadPicture deliveries not yet released. picture does not raise
    // it.
    int handles = 0;
    // A picture path that could not be read, reported once until it is forgotten.
    bool missing = false;
};

// One request: `work` may run on the worker thread and touches only the job;
// `deliver` runs on the main thread in a frame after `requestFrame`.
struct AssetLoader::Job {
    long requestFrame = 0;
    std::function<void()> work;
    std::function<void()> deliver;
};

AssetLoader::AssetLoader(Engine& engine, std::filesystem::path dataFolder, bool decodeOnWorker)
    : engine_(engine), dataFolder_(std::move(dataFolder)), decodeOnWorker_(decodeOnWorker) {
    if (decodeOnWorker_)
        worker_ = std::thread([this] { workerLoop(); });
}

AssetLoader& AssetLoader::install(Engine& engine, std::filesystem::path dataFolder, bool decodeOnWorker) {
    AssetLoader& loader =
        engine.adoptService(std::make_unique<AssetLoader>(engine, std::move(dataFolder), decodeOnWorker));
    // Handles finish only when this phase runs. The callback holds a plain reference, so the
    // loader has to outlive the last Completions phase.
    engine.onPhase(FramePhase::Completions, [&loader] { loader.deliver(); });
    return loader;
}

AssetLoader::~AssetLoader() {
    {
        // Setting the flag under the mutex keeps the worker from missing the wake-up between
        // testing its condition and going to sleep. It completes the job in hand, but jobs still
        // queued are dropped without being run.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void AssetLoader::workerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_)
            return;
        auto job = std::move(queue_.front());
        queue_.pop_front();
        // The lock is let go while the work runs, so the main thread can submit and deliver during
        // a long decode.
        lock.unlock();
        if (job->work)
            job->work();
        lock.lock();
        finished_.push_back(std::move(job));
    }
}

void AssetLoader::submit(std::unique_ptr<Job> job) {
    job->requestFrame = engine_.time().frameCount;
    // Jobs without work, such as cache hits and template objects, skip the worker. They still go
    // through finished_, so a caller never sees its handle finish inside the call that made it.
    if (!decodeOnWorker_ || !job->work) {
        if (job->work)
            job->work();
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(job));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void AssetLoader::deliver() {
    {
        std::lock_guard lock(mutex_);
        for (auto& job : finished_)
            waiting_.push_back(std::move(job));
        finished_.clear();
    }
    long frame = engine_.time().frameCount;
    std::vector<std::unique_ptr<Job>> due;
    // Jobs requested in this frame stay in front and wait: one submitted in frame 10 is held back
    // in frame 10 and delivered in frame 11 at the earliest. The partition is stable, so due jobs
    // run in the order they finished.
    auto later = std::stable_partition(waiting_.begin(), waiting_.end(), [&](const std::unique_ptr<Job>& j) {
        return j->requestFrame >= frame;
    });
    std::move(later, waiting_.end(), std::back_inserter(due));
    waiting_.erase(later, waiting_.end());
    // Runs without the mutex and on a separate list, because a delivery may submit new jobs, which
    // locks the mutex and appends to finished_.
    for (auto& job : due)
        job->deliver();
}

std::size_t AssetLoader::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + finished_.size() + waiting_.size();
}

AssetLoader::CacheEntry* AssetLoader::cached(std::string_view address) {
    auto it = cache_.find(address);
    return it == cache_.end() ? nullptr : it->second.get();
}

// Shared path for clips and pictures: slot picks the CacheEntry member to use and decode turns a
// file into the asset. The cache is consulted when the request is made and again at delivery.
template <class T, class Decode>
AsyncOperationHandle<T> AssetLoader::loadFile(std::string_view address, std::shared_ptr<T> CacheEntry::*slot,
                                              Decode decode) {
    AsyncOperationHandle<T> handle{std::string(address)};
    auto job = std::make_unique<Job>();
    // Shared by both halves of the job: work, or the cache hit below, fills it, and deliver reads
    // it afterwards. Passing the job on through mutex_ makes the worker's result visible to the
    // main thread.
    auto decoded = std::make_shared<Result<std::shared_ptr<T>>>(Error{});
    if (auto* entry = cached(address); entry && entry->*slot) {
        *decoded = entry->*slot;
    } else {
        // Captures copies instead of this, so the worker does not reach into the loader.
        job->work = [decoded, decode, folder = dataFolder_, addr = std::string(address)] {
            auto file = locate(folder, addr);
            *decoded = file ? decode(*file) : Result<std::shared_ptr<T>>(Error{file.error()});
        };
    }
    job->deliver = [this, handle, decoded, slot]() mutable {
        if (!*decoded) {
            Log::problem("cannot load " + handle.address() + ": " + decoded->error());
            handle.finish(AsyncStatus::Failed, nullptr, decoded->error());
            return;
        }
        auto& entry = cache_[handle.address()];
        if (!entry)
            entry = std::make_unique<CacheEntry>();
        // Two requests for one address may both decode the file. The first delivered fills the
        // slot; the second drops its own copy and hands out the cached one, and both count as
        // handles.
        if (!(entry.get()->*slot))
            entry.get()->*slot = decoded->value();
        ++entry->handles;
        handle.finish(AsyncStatus::Succeeded, entry.get()->*slot, "");
    };
    submit(std::move(job));
    return handle;
}

AsyncOperationHandle<AudioClip> AssetLoader::loadAudioClip(std::string_view address) {
    return loadFile(address, &CacheEntry::clip,
                    [](const std::filesystem::path& file) { return loadAudioClipFile(file, SAMPLE_RATE); });
}

AsyncOperationHandle<Picture> AssetLoader::loadPicture(std::string_view address) {
    return loadFile(address, &CacheEntry::picture,
                    [](const std::filesystem::path& file) { return openPictureFile(file.string()); });
}

void AssetLoader::registerTemplateProvider(std::string prefix, TemplateProvider provider) {
    providers_[std::move(prefix)] = std::move(provider);
}

AsyncOperationHandle<SceneObject> AssetLoader::instantiateAsync(std::string_view address,
                                                                Ref<SceneObject> parent) {
    AsyncOperationHandle<SceneObject> handle{std::string(address)};
    auto job = std::make_unique<Job>();
    // Remembers that a parent was given, since by delivery a destroyed parent would look the same
    // as none.
    bool hadParent = parent.id().generation != 0;
    // Template providers read game data and build objects, so all of it runs on the main thread.
    job->deliver = [this, handle, parent, hadParent]() mutable {
        const TemplateProvider* provider = nullptr;
        std::size_t longest = 0;
        // The longest matching prefix wins: for "Enemy/Boss/x", "Enemy/Boss/" (11 characters)
        // beats "Enemy/" (6), whatever order they are visited in.
        for (auto& [prefix, p] : providers_)
            if (handle.address().starts_with(prefix) && prefix.size() >= longest) {
                provider = &p;
                longest = prefix.size();
            }
        std::string error;
        if (!provider)
            error = "no template object is registered for the address '" + handle.address() + "'";
        else if (hadParent && !parent)
            error = "the parent of '" + handle.address() + "' was destroyed";
        if (error.empty()) {
            auto prefab = (*provider)(handle.address());
            if (prefab) {
                handle.finish(AsyncStatus::Succeeded, engine_.instantiate(*prefab, parent), "");
                return;
            }
            error = prefab.error();
        }
        Log::problem("cannot instantiate " + handle.address() + ": " + error);
        handle.finish(AsyncStatus::Failed, {}, error);
    };
    submit(std::move(job));
    return handle;
}

void AssetLoader::release(AsyncOperationHandle<AudioClip>& handle) {
    // Only a successful delivery raised the count, so only that lowers it. The floor of 0 matters
    // because unloadUnusedAssets tests for exactly 0. The asset itself stays cached until then.
    if (handle.status() == AsyncStatus::Succeeded)
        if (auto* entry = cached(handle.address()))
            entry->handles = std::max(0, entry->handles - 1);
    handle = {};
}

void AssetLoader::release(AsyncOperationHandle<Picture>& handle) {
    if (handle.status() == AsyncStatus::Succeeded)
        if (auto* entry = cached(handle.address()))
            entry->handles = std::max(0, entry->handles - 1);
    handle = {};
}

void AssetLoader::release(AsyncOperationHandle<SceneObject>& handle) {
    // Instances are not entered in cache_, so there is no count to lower.
    handle = {};
}

void AssetLoader::unloadUnusedAssets() {
    std::erase_if(cache_, [](auto& item) {
        auto& e = *item.second;
        // The cache holds one reference itself, so a count above 1 means somebody else has the
        // asset, for example a pending job that hit the cache. Entries marked missing go too,
        // after which picture searches the disk for them again.
        bool usedElsewhere = (e.clip && e.clip.use_count() > 1) || (e.picture && e.picture.use_count() > 1);
        return e.handles == 0 && !usedElsewhere;
    });
}

std::size_t AssetLoader::cachedCount() const {
    return cache_.size();
}

Result<std::shared_ptr<const AnimatorController>> AssetLoader::loadAnimatorController(std::string_view name) {
    // Only successes are stored, so a failing controller is read and logged again on each request.
    // unloadUnusedAssets leaves this cache alone.
    if (auto it = controllers_.find(name); it != controllers_.end())
        return it->second;
    auto loaded = AnimatorController::load(dataFolder_ / "Animators" / (std::string(name) + ".json"));
    if (!loaded) {
        Log::problem(loaded.error());
        return loaded;
    }
    controllers_.emplace(std::string(name), loaded.value());
    return loaded;
}

std::shared_ptr<Picture> AssetLoader::picture(std::string_view path) {
    if (path.empty())
        return nullptr;
    // A path marked missing gives null here without another disk search, unless loadPicture has
    // filled the entry since.
    if (auto* entry = cached(path); entry && (entry->picture || entry->missing))
        return entry->picture;
    auto file = locate(dataFolder_, path);
    // Only the header is read here: a picture nobody draws (headless, an unopened panel) is never decoded.
    auto loaded = file ? openPictureFile(*file) : Result<std::shared_ptr<Picture>>(Error{file.error()});
    auto& entry = cache_[std::string(path)];
    if (!entry)
        entry = std::make_unique<CacheEntry>();
    if (!loaded) {
        // Every reader of a missing picture shows nothing; stderr hears of it once.
        Log::problem("cannot show the picture " + std::string(path) + ": " + loaded.error());
        entry->missing = true;
        return nullptr;
    }
    entry->picture = loaded.value();
    return entry->picture;
}

} // namespace platform

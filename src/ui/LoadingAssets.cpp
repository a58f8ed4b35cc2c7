// The loader's fetch of a song's assets by address into the game state.
#include <functional>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "state/ObjectPooling.h"
#include "state/OwnSong.h"
#include "ui/Loading.h"

namespace {

// Finds the table entry of the current song, or nullptr when its id is not listed:
// StartSongAssetLoads makes that a failure, SongName falls back to the id's text name. The pointer
// leads into the pool's own list, so it must not be kept across changes to that list.
const SongEmpty* songEntry(const ObjectPooling& pool) {
    for (const auto& entry : pool.dataSong.listSong) {
        if (entry.idSong == pool.iD_MUSIC)
            return &entry;
    }
    return nullptr;
}

} // namespace

// Starts the loads side by side, each tied to one flag of LoadFlags. A part the song does not need
// has its flag set right here, so SongReady can simply ask for all five. The completions may run
// long after this method has returned, which is why they hold the flags by shared_ptr and look up
// the loader and the game state anew.
void Loading::StartSongAssetLoads(const std::shared_ptr<LoadFlags>& flags) {
    auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr)
        return;
    auto& assets = engine().assets();
    const platform::Ref<Loading> self(this);
    const std::string song = pool->textName(pool->iD_MUSIC);

    // Every completion does its work only on success; a failure is kept so the
    // wait for the song can end with a notice instead of never.
    using ClipCache = std::function<void(ObjectPooling&, std::shared_ptr<const platform::AudioClip>)>;
    // The member pointer picks which flag a success sets, and `store` puts the clip into its slot
    // of the game state. The completion copies both, along with the address, as these locals are
    // gone by the time it runs.
    auto fetchClip = [&](const std::string& address, bool LoadFlags::*flag, ClipCache store) {
        assets.loadAudioClip(address).completed(
            [self, flags, flag, store, address](platform::AsyncOperationHandle<platform::AudioClip>& done) {
                auto* loader = self.get();
                auto* state = ObjectPooling::THIS.get();
                if (loader == nullptr || state == nullptr)
                    return;
                if (done.status() != platform::AsyncStatus::Succeeded) {
                    // Only the first failure is kept, so later ones do not hide the cause the
                    // player is shown.
                    if (flags->failure.empty())
                        flags->failure = "could not load " + address + ": " + done.error();
                    return;
                }
                (*flags).*flag = true;
                store(*state, done.result());
                // From here on ClearLoadedAssets gives the clip back at the next scene change.
                loader->loadedAssets.emplace_back(done);
            },
            self);
    };
    using InstanceCache = std::function<std::string(ObjectPooling&, platform::SceneObject&)>;
    // Instances are built straight under the game-state object, so they
    // survive the scene change that may happen before they complete.
    const platform::Ref<platform::SceneObject> keeper(&pool->object());
    auto fetchInstance = [&](const std::string& address, bool LoadFlags::*flag, InstanceCache store) {
        assets.instantiateAsync(address, keeper)
            .completed(
                [self, flags, flag, store,
                 address](platform::AsyncOperationHandle<platform::SceneObject>& done) {
                    auto* loader = self.get();
                    auto* state = ObjectPooling::THIS.get();
                    if (loader == nullptr || state == nullptr)
                        return;
                    // Success alone is not enough: the instance behind the result must still
                    // exist.
                    auto* instance =
                        done.status() == platform::AsyncStatus::Succeeded ? done.result().get() : nullptr;
                    if (instance == nullptr) {
                        if (flags->failure.empty())
                            flags->failure = "could not load " + address + ": " + done.error();
                        return;
                    }
                    // Recorded before `store` can turn the instance down, so a rejected one is
                    // also destroyed and released at the next scene change.
                    loader->loadedAssets.emplace_back(done);
                    if (const std::string problem = store(*state, *instance); !problem.empty()) {
                        if (flags->failure.empty())
                            flags->failure = address + ": " + problem;
                        return;
                    }
                    (*flags).*flag = true;
                    // Reached only when `store` reported no problem; a rejected instance is not
                    // switched on here.
                    instance->setActive(true);
                },
                self);
    };

    // The player's own song comes with its music opened and no vocal tracks.
    const bool ownSong = pool->ownSong != nullptr;
    if (ownSong) {
        pool->acMusicCache = pool->ownSong->music;
        flags->loadedMusic = true;
    } else {
        fetchClip("Music/" + song, &LoadFlags::loadedMusic,
                  [](ObjectPooling& state, auto clip) { state.acMusicCache = std::move(clip); });
    }

    // Tested with the opponent id as it stands, before the other branch replaces it with
    // GetIDEnemy's answer. When the partner plays that opponent, there is no instance to fetch.
    if (pool->characterTraits.partnerPlays(pool->idEnemy)) {
        flags->loadEnemy = true;
    } else {
        pool->idEnemy = pool->GetIDEnemy();
        // characterOf is copied into the completion, so setting the member later does not affect a
        // load already started. An unset function is treated like a template without a character:
        // the song fails.
        fetchInstance("Enemy/" + pool->textName(pool->idEnemy), &LoadFlags::loadEnemy,
                      [characterOf = characterOf](ObjectPooling& state,
                                                  platform::SceneObject& instance) -> std::string {
                          auto* enemy = characterOf ? characterOf(instance) : nullptr;
                          if (enemy == nullptr)
                              return "the template has no character component";
                          state.enemyCache = platform::Ref<platform::Component>(enemy);
                          return {};
                      });
    }

    fetchInstance("BG/" + pool->textName(pool->GetIDBg()), &LoadFlags::loadBg,
                  [](ObjectPooling& state, platform::SceneObject& instance) -> std::string {
                      state.bgCache = platform::Ref<platform::SceneObject>(&instance);
                      return {};
                  });

    const SongEmpty* entry = songEntry(*pool);
    if (entry == nullptr) {
        // The vocal flags stay false, so SongReady cannot hold; the failure text is what ends the
        // wait in LoadScene. Loads started above still complete and are recorded for release.
        flags->failure = "song " + song + " is missing from the song table";
        return;
    }
    // With hasVoices true and hasVoicesp false, one clip is fetched from "Voices/" and the flag of
    // the other is set at once.
    if (entry->hasVoices && !ownSong) {
        fetchClip("Voices/" + song, &LoadFlags::loadedVoices,
                  [](ObjectPooling& state, auto clip) { state.acVoiceCache = std::move(clip); });
    } else {
        flags->loadedVoices = true;
    }
    if (entry->hasVoicesp && !ownSong) {
        fetchClip("Voicesp/" + song, &LoadFlags::loadedVoicesp,
                  [](ObjectPooling& state, auto clip) { state.acVoicespCache = std::move(clip); });
    } else {
        flags->loadedVoicesp = true;
    }
}

// Loaded assets alone do not lower the overlay: the game state must also report isReady, which
// nothing in the asset loads sets.
bool Loading::SongReady(const LoadFlags& flags) const {
    const auto* pool = ObjectPooling::THIS.get();
    return flags.loadedMusic && flags.loadedVoices && flags.loadBg && flags.loadedVoicesp &&
           flags.loadEnemy && pool != nullptr && pool->isReady;
}

// An empty string means no problem. A failed load comes before a chart error, and the chart error
// is read from the game state at each call, not kept per load.
std::string Loading::SongProblem(const LoadFlags& flags) const {
    if (!flags.failure.empty())
        return flags.failure;
    const auto* pool = ObjectPooling::THIS.get();
    return pool != nullptr ? pool->lastChartError : std::string{};
}

// Goes from the most specific name to the least: the prepared own song, the folder song still
// pending (as when its preparation failed), the table's name, then the id's text name.
std::string Loading::SongName() const {
    const auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr)
        return {};
    if (pool->ownSong)
        return pool->ownSong->title;
    if (pool->pendingFolderSong)
        return pool->pendingFolderSong->description.title;
    const SongEmpty* entry = songEntry(*pool);
    return entry != nullptr ? entry->nameSong : pool->textName(pool->iD_MUSIC);
}

/*
 * Drives scene changes behind a full-screen overlay. LoadNewScene raises the overlay and starts
 * the LoadScene coroutine, which frees the old song's loads, prepares a folder song if one is
 * pending, starts the gameplay asset loads and then brings in the scene. For gameplay it goes on
 * to poll SongReady and SongProblem, and ends either by fading the overlay out or in GiveUpSong,
 * whose way home is LoadNewScene again. The first load, begun by start, also settles which
 * instance stays registered as ObjectPooling::LoadingScene.
 */
#include "ui/Loading.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiTweens.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "state/OwnSong.h"
#include "state/OwnSongLibrary.h"
#include "state/Run.h"
#include "ui/PopupNotice.h"

void Loading::awake() {
    engine().time().targetFrameRate = 60;
    cgThis = platform::Ref<platform::CanvasGroup>(object().getComponent<platform::CanvasGroup>());
    // The registration is made at the end of an instance's first load, so finding one here means
    // another loader is already in charge. The flag keeps start from loading Home a second time
    // should it still run.
    if (ObjectPooling::THIS && ObjectPooling::LoadingScene) {
        isDuplicate_ = true;
        engine().destroy(platform::Ref<platform::SceneObject>(&object()));
        return;
    }
    engine().dontDestroyOnLoad(object());
}

void Loading::ShowNotice(const std::string& title, const std::string& message) {
    if (auto* notice = generalNotice.get())
        notice->ShowMessage(title, message, nullptr);
}

void Loading::start() {
    if (isDuplicate_)
        return;
    // Wired after awake, so kept from here; a duplicate's goes with its scene.
    if (auto* notice = generalNotice.get())
        engine().dontDestroyOnLoad(notice->object().root());
    LoadNewScene(ObjectTag::Scene_Home);
}

void Loading::LoadNewScene(const std::string& sceneName, bool isActive) {
    if (auto* bar = sliderProgress.get())
        bar->setValue(0.0f);
    // A pause or a fail leaves the game's time standing still; the next scene must not inherit
    // that.
    engine().time().timeScale = 1.0f;
    FadeOverlay(1.0f);
    startSequence(LoadScene(sceneName, isActive));
}

platform::Sequence Loading::LoadScene(std::string sceneName, bool /*isActive*/) {
    auto flags = std::make_shared<LoadFlags>();
    sceneCur = sceneName;
    // As long as FADE_SECONDS, so the old song's assets are released only after the overlay has
    // had time to cover the scene.
    co_await platform::waitSeconds(0.25f);

    if (ObjectPooling::THIS)
        engine().events().clearAllListeners();
    ClearLoadedAssets();
    engine().assets().unloadUnusedAssets();
    *flags = LoadFlags{};
    // A substring test, so any scene name that contains the gameplay tag takes the song path.
    const bool isGamePlay = sceneName.find(ObjectTag::Scene_GamePlay) != std::string::npos;
    if (isGamePlay) {
        // Cleared for gameplay loads only: MenuHome::start reads it after a failed song has led
        // home, to avoid starting the tutorial again.
        loadProblem_.clear();
        // A song of the player's songs folder is decoded, and charted when it has no charts yet,
        // on the library's worker while the bar shows how far it has come.
        if (auto* pool = ObjectPooling::THIS.get(); pool != nullptr && pool->pendingFolderSong) {
            auto* library = engine().findService<OwnSongLibrary>();
            if (library == nullptr) {
                GiveUpSong("songs of the songs folder cannot be played here");
                co_return;
            }
            library->prepare(*pool->pendingFolderSong, pool->regenerateFolderSong);
            std::optional<platform::Result<std::shared_ptr<const OwnSong>>> done;
            // The outer optional tells whether the worker has finished, the Result inside it
            // whether it succeeded. One poll per frame keeps the bar moving.
            while (!(done = library->takePrepared())) {
                ShowPreparation(*library);
                co_await platform::nextFrame();
            }
            SetStatus("");
            // Looked up again because frames have passed in the loop and the game state may be
            // gone by now.
            auto* state = ObjectPooling::THIS.get();
            if (state == nullptr) {
                GiveUpSong("the song could not be made ready");
                co_return;
            }
            if (!*done) {
                GiveUpSong(done->error());
                co_return;
            }
            // Has to precede StartSongAssetLoads, which takes the music from pool->ownSong and
            // skips the vocal tracks when that is set.
            if (!state->run().ownSongReady(**done)) {
                GiveUpSong("no song in the song table lends its stage to " + (**done)->title);
                co_return;
            }
        }
        StartSongAssetLoads(flags);
    }

    co_await platform::nextFrame();
    auto operation = engine().scenes().loadSceneAsync(sceneName);
    operation->allowSceneActivation = false;
    while (!operation->isDone()) {
        if (auto* bar = sliderProgress.get())
            bar->setValue(operation->progress());
        // At 0.5 the loop only moves the bar; at 0.9 the held-back load stops advancing, and
        // without this permission isDone would never turn true.
        if (operation->progress() >= ACTIVATION_PROGRESS)
            operation->allowSceneActivation = true;
        co_await platform::nextFrame();
    }
    co_await platform::nextFrame();

    if (isFirstStartLoadingGame) {
        isFirstStartLoadingGame = false;
        // The first loader to get here registers itself and stays; one that finds another
        // registered, or no game state, removes itself.
        if (ObjectPooling::THIS && !ObjectPooling::LoadingScene) {
            ObjectPooling::LoadingScene = platform::Ref<Loading>(this);
            FadeOverlay(0.0f);
            sceneCur.clear();
        } else {
            engine().destroy(platform::Ref<platform::SceneObject>(&object()));
        }
        co_return;
    }
    if (!isGamePlay) {
        FadeOverlay(0.0f);
        co_return;
    }

    // A song whose asset or chart failed would otherwise keep the overlay up
    // for ever: tell the player and take them back to the menu instead.
    // The predicate borrows the flags this frame keeps alive: gcc 12 may destroy
    // a co_await operand's temporaries twice, which a captured shared_ptr
    // would not survive.
    const LoadFlags* waiting = flags.get();
    co_await platform::waitUntil(
        [this, waiting] { return SongReady(*waiting) || !SongProblem(*waiting).empty(); });
    // Asked again after the wait, so a problem wins even when the song counts as ready in the same
    // frame.
    if (const std::string problem = SongProblem(*flags); !problem.empty()) {
        GiveUpSong(problem);
        co_return;
    }
    FadeOverlay(0.0f);
}

void Loading::ShowPreparation(const OwnSongLibrary& library) {
    const float done = library.progress();
    if (auto* bar = sliderProgress.get())
        bar->setValue(done);
    const auto* pool = ObjectPooling::THIS.get();
    const std::string title =
        pool != nullptr && pool->pendingFolderSong ? pool->pendingFolderSong->description.title : "";
    // The percentage is cut, not rounded: 0.25 reads "Opening" with 25 %, and 0.999 reads
    // "Charting" with 99 %.
    SetStatus((done < 0.3f ? "Opening " : "Charting ") + title + "  " +
              std::to_string(static_cast<int>(done * 100.0f)) + " %");
}

void Loading::SetStatus(const std::string& text) {
    if (auto* label = txtStatus.get())
        label->text = text;
}

void Loading::ClearLoadedAssets() {
    for (auto& handle : loadedAssets) {
        if (handle.hasResult())
            handle.release(engine());
    }
    loadedAssets.clear();
}

void Loading::Button_TapToPlay() {
    startSequence(IeWaitLoadingScene());
}

platform::Sequence Loading::IeWaitLoadingScene() {
    co_await platform::waitSeconds(0.5f);
    LoadNewScene(ObjectTag::Scene_GamePlay);
}

void Loading::LoadRestartScene(const std::string& /*sceneName*/) {
    if (auto* bar = sliderProgress.get())
        bar->setValue(0.0f);
    if (auto* group = cgThis.get()) {
        // A fade still running would go on writing alpha over the value set below.
        overlayFade_.kill();
        group->alpha = 0.0f;
        group->blocksRaycasts = true;
    }
}

void Loading::GiveUpSong(const std::string& problem) {
    platform::Log::problem(problem);
    loadProblem_ = problem;
    const platform::Ref<Loading> self(this);
    auto goHome = [self] {
        if (auto* loader = self.get())
            loader->LoadNewScene(ObjectTag::Scene_Home);
    };
    // With no popup wired the player goes home at once, so the overlay cannot stay up for ever.
    if (auto* notice = popupNotice.get()) {
        notice->Show(SongName(), problem, goHome);
    } else {
        goHome();
    }
}

// True from the first visible step of a fade in to the last of a fade out. After LoadRestartScene
// it is false although taps are blocked, since only alpha counts.
bool Loading::covering() const {
    const auto* group = cgThis.get();
    return group != nullptr && group->alpha > 0.0f;
}

void Loading::FadeOverlay(float alpha) {
    auto* group = cgThis.get();
    if (group == nullptr)
        return;
    overlayFade_.kill();
    // The overlay covers pauses and fails, when the game's time stands still.
    overlayFade_ = platform::fade(*group, alpha, FADE_SECONDS).setUnscaled(true);
    // Switches at once rather than when the fade ends, so during a fade out taps already reach the
    // scene below.
    group->blocksRaycasts = alpha > 0.0f;
}

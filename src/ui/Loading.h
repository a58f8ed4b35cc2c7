#pragma once
// The one scene loader: every scene change goes through it. It shows its
// full-screen overlay, releases the previous song's assets, fetches the next
// song's tracks, opponent and background by address into the game state, and
// hides the overlay once everything the song needs is ready. It lives for the
// whole run.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetLoader.h"
#include "platform/core/Ref.h"
#include "platform/render/Picture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Sequence.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/ISceneLoader.h"
#include "ui/LoadingAssetHandle.h"

class OwnSongLibrary;
class PopupNotice;

class Loading : public platform::Component, public ISceneLoader {
  public:
    platform::Ref<platform::Slider> sliderProgress;
    // What the overlay is doing when it takes a while: a song of the player's being charted.
    platform::Ref<platform::Text> txtStatus;
    platform::Ref<platform::CanvasGroup> cgThis;
    bool isFirstStartLoadingGame = true;
    std::string sceneCur;
    // Every load made for the current gameplay scene; released at the next change.
    std::vector<LoadingAssetHandle> loadedAssets;
    // Picture loads kept for the whole run, by address.
    PictureLoads dicOperation;
    // Shown on top of the overlay when a song cannot be played.
    platform::Ref<PopupNotice> popupNotice;
    // The character component of an opponent's instance, or nullptr; the
    // scene that knows the characters sets it.
    std::function<platform::Component*(platform::SceneObject&)> characterOf;
    // Shown over any scene, overlay up or not (its own canvas, kept for the run).
    platform::Ref<PopupNotice> generalNotice;

    // Seconds of the overlay's fade in and out (real time).
    static constexpr float FADE_SECONDS = 0.25f;
    // A held-back scene load reports this progress until it may activate.
    static constexpr float ACTIVATION_PROGRESS = 0.9f;

    void awake() override;
    void start() override;

    // Shows the overlay and starts loading `sceneName` ("Home" or "GamePlay").
    void LoadNewScene(const std::string& sceneName, bool isActive = false) override;
    PictureLoads& pictureLoads() override { return dicOperation; }
    void ShowNotice(const std::string& title, const std::string& message) override;
    bool covering() const override;
    // The loading sequence behind LoadNewScene.
    platform::Sequence LoadScene(std::string sceneName, bool isActive);
    // Releases every load of the current song whose result still exists.
    void ClearLoadedAssets();
    // Bound to the loading screen's play button: the song after half a second.
    void Button_TapToPlay();
    // Resets the overlay to transparent but blocking; starts no load.
    void LoadRestartScene(const std::string& sceneName);

    // Why the last song could not be played (a failed asset load or an
    // unreadable chart); empty while nothing went wrong. Kept until the next
    // song load starts, so a caller that sees the player back home can still
    // tell why.
    const std::string& loadProblem() const { return loadProblem_; }
    // Tells the player the song cannot be played and goes back to the menu.
    void GiveUpSong(const std::string& problem) override;

  private:
    // What one gameplay load is still waiting for. Shared with the completion
    // callbacks of its asset loads, so a late completion of an old load only
    // touches that load's own flags.
    struct LoadFlags {
        bool loadedMusic = false;
        bool loadedVoices = false;
        bool loadedVoicesp = false;
        bool loadEnemy = false;
        bool loadBg = false;
        std::string failure;
    };

    platform::Sequence IeWaitLoadingScene();
    // Shows how far the folder song's preparation has come.
    void ShowPreparation(const OwnSongLibrary& library);
    void SetStatus(const std::string& text);
    void StartSongAssetLoads(const std::shared_ptr<LoadFlags>& flags);
    bool SongReady(const LoadFlags& flags) const;
    std::string SongProblem(const LoadFlags& flags) const;
    std::string SongName() const;
    void FadeOverlay(float alpha);

    bool isDuplicate_ = false;
    platform::TweenHandle overlayFade_;
    std::string loadProblem_;
};

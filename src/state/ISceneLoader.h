#pragma once
// The scene loader as the game state and its callers use it, reached through
// ObjectPooling::LoadingScene. Implemented by the scene loader.
#include "platform/assets/AsyncOperationHandle.h"

#include <map>
#include <string>

namespace platform {
struct Picture;
}

class ISceneLoader {
  public:
    // Completed picture loads kept for the whole run, by address.
    using PictureLoads = std::map<std::string, platform::AsyncOperationHandle<platform::Picture>>;

    virtual ~ISceneLoader() = default;
    // Shows the loading overlay and switches to sceneName ("Home" or "GamePlay"); isActive is not used.
    virtual void LoadNewScene(const std::string& sceneName, bool isActive) = 0;
    // Tells the player why the current song cannot be played and takes them back to the menus.
    virtual void GiveUpSong(const std::string& problem) = 0;
    // The table of completed loads, never cleared during the run.
    virtual PictureLoads& pictureLoads() = 0;
    // Tells the player something that lets them go on (progress that cannot
    // be saved), on top of whatever scene is showing.
    virtual void ShowNotice(const std::string& title, const std::string& message) = 0;
    // True while the loading overlay is on screen, fading out included.
    virtual bool covering() const = 0;
};

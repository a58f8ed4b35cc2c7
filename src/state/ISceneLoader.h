#pragma once
// The scene loader as the game state and its callers use it, reached through
// ObjectPooling::LoadingScene. Implemented by the scene loader.
#include <string>

class ISceneLoader {
  public:
    virtual ~ISceneLoader() = default;
    // Shows the loading overlay and switches to sceneName ("Home" or "GamePlay"); isActive is not used.
    virtual void LoadNewScene(const std::string& sceneName, bool isActive) = 0;
};

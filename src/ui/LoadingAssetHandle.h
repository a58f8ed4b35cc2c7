#pragma once
// One entry of the loader's list of a song's asset loads: any completed load
// (audio clip, instantiated template), kept so it can be released at the next
// scene change whatever its kind.
#include <functional>
#include <type_traits>

#include "platform/assets/AssetLoader.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"

class LoadingAssetHandle {
  public:
    template <typename T>
    explicit LoadingAssetHandle(platform::AsyncOperationHandle<T> handle)
        : hasResult_([handle] { return static_cast<bool>(handle.result()); }),
          release_([handle](platform::Engine& engine) mutable {
              // Giving back an instantiation also removes the instance, as
              // the song it was made for is over.
              if constexpr (std::is_same_v<T, platform::SceneObject>)
                  engine.destroy(handle.result());
              engine.assets().release(handle);
          }) {}

    // True while the load's result (clip, instance) still exists.
    bool hasResult() const { return hasResult_(); }
    // Gives the load back to the asset loader.
    void release(platform::Engine& engine) { release_(engine); }

  private:
    std::function<bool()> hasResult_;
    std::function<void(platform::Engine&)> release_;
};

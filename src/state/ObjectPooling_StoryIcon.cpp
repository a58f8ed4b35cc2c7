// The dialogue frame picture of a story, fetched once and shared through the
// loader's table of completed loads.
#include "platform/assets/AssetLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "state/ISceneLoader.h"
#include "state/ObjectPooling.h"

void ObjectPooling::LoadIconStory(ID_STORY enumObject, PictureCallback callback) {
    startSequence(DelaySpriteStory(enumObject, std::move(callback)));
}

platform::Sequence ObjectPooling::DelaySpriteStory(ID_STORY enumObject, PictureCallback callback) {
    const std::string address = "Conversation/" + contentNames.textName(enumObject);
    platform::AsyncOperationHandle<platform::Picture> load;
    bool reused = false;
    if (ISceneLoader* loader = sceneLoader()) {
        const auto kept = loader->pictureLoads().find(address);
        if (kept != loader->pictureLoads().end()) {
            load = kept->second;
            reused = true;
        }
    }
    if (!reused)
        load = engine().assets().loadPicture(address);
    while (!load.isDone())
        co_await platform::nextFrame();
    // A picture that can never load would keep the frame empty for good; say so
    // once instead of polling for ever.
    if (load.status() != platform::AsyncStatus::Succeeded) {
        platform::Log::problem("dialogue frame picture " + address + ": " + load.error());
        co_return;
    }
    // The loader may have gone while this waited, so it is looked up again.
    if (ISceneLoader* loader = sceneLoader(); loader && !reused)
        loader->pictureLoads().emplace(address, load);
    if (callback)
        callback(load.result());
}

/*
 * Loads menu pictures on first request and answers later requests from a map keyed by the path
 * without its ".png".
 */
#include "ui/PictureShelf.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/PictureFile.h"

std::shared_ptr<const platform::Picture> PictureShelf::get(const platform::Engine& engine, const std::string& path) {
    if (path.empty()) return nullptr;
    if (const auto kept = pictures_.find(path); kept != pictures_.end()) return kept->second;
    auto loaded = platform::loadPictureFile(engine.dataPath(path + ".png"));
    if (!loaded) platform::Log::problem("menu picture " + path + ": " + loaded.error());
    std::shared_ptr<const platform::Picture> picture = loaded ? *loaded : nullptr;
    // A failed load is kept too, as nullptr, so it is neither read nor reported again.
    pictures_.emplace(path, picture);
    return picture;
}

#include "platform/render/SpriteRenderer.h"

#include "platform/assets/AssetLoader.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace platform {

Vec2 SpriteRenderer::worldSize() const {
    if (drawMode == SpriteDrawMode::Tiled || !picture)
        return size;
    return {picture->worldWidth(), picture->worldHeight()};
}

void SpriteRenderer::showFrame(const std::string& picturePath) {
    // Frames are few small pictures, decoded once and shared through the cache.
    if (auto* assets = engine().findService<AssetLoader>())
        picture = assets->picture(picturePath);
}

void SpriteRenderer::prepareFrame(const std::string& picturePath) {
    // Reads only the header: the pixels are decoded by the renderer that draws them.
    if (auto* assets = engine().findService<AssetLoader>())
        if (auto frame = assets->picture(picturePath);
            frame && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(std::move(frame));
}

} // namespace platform

#include "platform/render/SpriteRenderer.h"

#include "platform/assets/AssetLoader.h"
#include "platform/engine/Engine.h"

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
    // Reads only the header: the pixels are still decoded when first drawn.
    if (auto* assets = engine().findService<AssetLoader>())
        assets->picture(picturePath);
}

} // namespace platform

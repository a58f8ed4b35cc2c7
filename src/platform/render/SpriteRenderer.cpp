#include "platform/render/SpriteRenderer.h"

namespace platform {

Vec2 SpriteRenderer::worldSize() const {
    if (drawMode == SpriteDrawMode::Tiled || !picture) return size;
    return {picture->worldWidth(), picture->worldHeight()};
}

} // namespace platform

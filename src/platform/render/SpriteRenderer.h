#pragma once
// A picture drawn in the world at its object's transform, seen through the camera.
#include "platform/animation/FrameSink.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/Picture.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace platform {

// How the picture fills the sprite.
enum class SpriteDrawMode { Simple, Tiled };

class SpriteRenderer : public Component, public FrameSink {
  public:
    // The picture shown; nothing is drawn while empty.
    std::shared_ptr<const Picture> picture;
    // Tint multiplied into every pixel, alpha included.
    Color color = Color::white();
    // Higher orders are drawn in front.
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    // Tiled repeats the picture over `size` (sustain trails).
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // World size at scale 1 when tiled.
    Vec2 size{1.0f, 1.0f};
    // Point of the picture placed on the object's position, 0..1 from bottom-left.
    Vec2 pivot{0.5f, 0.5f};
    // Only drawn inside a visible sprite mask when set.
    bool maskedBySprite = false;

    // Every frame an animator here may show (its own frames, prepared on its
    // first frame): a window makes them ready in texture memory at the size
    // this sprite is drawn, before they are needed, and keeps them while it is drawn.
    std::vector<std::shared_ptr<const Picture>> frames;

    // World size of the drawn sprite at scale 1 (picture size, or `size` when tiled).
    Vec2 worldSize() const;
    // An animator on the same object shows its frames here, by picture address.
    void showFrame(const std::string& picturePath) override;
    void prepareFrame(const std::string& picturePath) override;
};

} // namespace platform

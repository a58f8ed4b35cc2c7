#pragma once
// A rectangle that clips masked sprites: those outside it are not drawn.
// Shown and hidden by the component's enabled flag.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class SpriteMask : public Component {
  public:
    // World size of the mask at scale 1, centred on the object.
    Vec2 size{1.0f, 1.0f};
};

} // namespace platform

#pragma once
// The root of a screen-space UI tree, drawn over the world.
#include "platform/scene/Component.h"

namespace platform {

class Canvas : public Component {
  public:
    // Canvases with higher orders are drawn and hit-tested in front.
    int sortingOrder = 0;
};

} // namespace platform

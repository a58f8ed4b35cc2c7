#pragma once
// Where an Animator shows its current frame; the sprite renderer implements
// it, so the animation code needs nothing from rendering.
#include "platform/core/Math.h"

#include <string_view>

namespace platform {

// Receiver of the frame picture an Animator is showing.
class FrameSink {
public:
    virtual ~FrameSink() = default;
    // Shows the picture at `picturePath` (a data-folder picture path without extension) with a pivot in world units.
    virtual void showFrame(std::string_view picturePath, Vec2 pivot) = 0;
};

} // namespace platform

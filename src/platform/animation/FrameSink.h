#pragma once
// Whatever draws an animated object's current frame (the sprite renderer), seen
// from the animation side only as this, so animation does not depend on rendering.
#include <string>

namespace platform {

class FrameSink {
  public:
    virtual ~FrameSink() = default;
    // Shows the picture at picturePath (an asset address such as "art/characters/player/idle_0").
    virtual void showFrame(const std::string& picturePath) = 0;
    // Gets ready to show picturePath later without touching the disk then: the
    // animator names every frame of its controller once, before it plays them.
    virtual void prepareFrame(const std::string& /*picturePath*/) {}
};

} // namespace platform

#pragma once
// A picture filling its layout rectangle.
#include "platform/core/Color.h"
#include "platform/render/Picture.h"
#include "platform/scene/Component.h"

#include <memory>

namespace platform {

class Image : public Component {
  public:
    // The picture shown; a plain colour rectangle while empty.
    std::shared_ptr<const Picture> picture;
    // Tint multiplied into every pixel.
    Color color = Color::white();
    // Keeps the picture's proportions inside the rectangle.
    bool preserveAspect = false;
    // Whether the image takes touches (blocks them from what lies beneath).
    bool raycastTarget = true;

    // Sizes the rectangle to the picture's pixel size.
    void setNativeSize();
};

} // namespace platform

/*
 * Copies the picture's width and height into the layout rectangle's sizeDelta; lacking either, it
 * does nothing.
 */
#include "platform/ui/Image.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Image::setNativeSize() {
    if (!picture)
        return;
    if (RectTransform* rect = object().getComponent<RectTransform>())
        rect->sizeDelta = {static_cast<float>(picture->width), static_cast<float>(picture->height)};
}

} // namespace platform

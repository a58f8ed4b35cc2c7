#pragma once
// One row of a recycling list view: the row's root object and the item it shows.
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {

class ListRowHolder {
  public:
    virtual ~ListRowHolder() = default;
    // The row's root object, made from the list's row template.
    Ref<SceneObject> root;
    // The item index the row shows.
    int itemIndex = -1;
    // Finds the row's views under the root; derived rows call this first.
    virtual void collectViews() {}
};

} // namespace platform

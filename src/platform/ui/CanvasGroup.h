#pragma once
// An overlay group: opacity and touch handling for a whole UI subtree.
// Nested groups multiply their alpha and combine their flags.
#include "platform/scene/Component.h"

namespace platform {

class CanvasGroup : public Component {
  public:
    // Opacity of everything under the group.
    float alpha = 1.0f;
    // When set, the group's rectangle swallows touches under it.
    bool blocksRaycasts = true;
    // When cleared, buttons and toggles under the group ignore touches.
    bool interactable = true;
};

} // namespace platform

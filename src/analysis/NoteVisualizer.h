#pragma once
// A marker that swells for the frame in which a note is reached.
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

class NoteVisualizer : public platform::Component {
  public:
    static constexpr platform::Vec3 SCALE_NORMAL{1.0f, 1.0f, 1.0f};
    static constexpr platform::Vec3 SCALE_PEAK{3.0f, 3.0f, 3.0f};

    platform::Ref<platform::SceneObject> note;

    void Show(bool visible);
};

#pragma once
// Marks an object as a body that moves by script or tween (kinematic): the
// physics never moves it. Trigger contacts do not need it (see Physics2D);
// scenes keep it where the game's objects are bodies.
#include "platform/scene/Component.h"

namespace platform {

class Rigidbody2D : public Component {};

} // namespace platform

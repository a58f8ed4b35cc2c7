#pragma once
// A float tween on one field of a component, owned by that component so that
// it dies with it. The field is reached through the handle on every step.
#include "platform/core/Ref.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenSystem.h"

#include <functional>

namespace platform {

template <class C, class Get, class Set>
Tween& tweenField(C& component, float end, float duration, Get get, Set set) {
    const Ref<C> target(component);
    return component.engine().tweens().to(
        Ref<Tracked>(component), [target, get] { return get(*target); },
        [target, set](float value) { set(*target, value); }, end, duration);
}

} // namespace platform

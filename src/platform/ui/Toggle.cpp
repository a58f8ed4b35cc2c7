/*
 * Keeps the state and its checkmark in step, with listeners told only through setIsOn().
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/SceneObject.h"

namespace platform {

void Toggle::setIsOn(bool on) {
    if (on == isOn_)
        return;
    // State and checkmark are updated first, so listeners see the new state.
    setIsOnWithoutNotify(on);
    onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (SceneObject* mark = checkmark.get())
        mark->setActive(on);
}

} // namespace platform

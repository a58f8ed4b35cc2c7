/*
 * Turns press and release calls into events, ignoring a repeated press or a release without one.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::press() {
    if (pressed_)
        return;
    pressed_ = true;
    onPress.invoke();
}

void Button::release(bool over) {
    if (!pressed_)
        return;
    pressed_ = false;
    onRelease.invoke();
    if (over)
        onClick.invoke();
}

} // namespace platform

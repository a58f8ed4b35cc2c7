/*
 * Hands its animator to the shared pixel swap; without an animator nothing changes.
 */
#include "gameplay/Mirt.h"

#include "gameplay/PixelSwap.h"

void Mirt::ChangeAnimatorToPixel() {
    if (auto* animator = anim.get())
        swapToPixelController(*animator, PIXEL_CONTROLLER);
}

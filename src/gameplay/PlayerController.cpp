/*
 * Turns statusCur into animator parameters. A lane status sets a bool that stays true until the
 * matching SetAnimUp, while a miss sets an integer that stays until EnterSingin_Fail zeroes it.
 */
#include "gameplay/PlayerController.h"

#include "gameplay/PixelSwap.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"

void PlayerController::ChangeAnim() {
    auto* animator = anim.get();
    if (animator == nullptr)
        return;
    if (statusCur == StatusObject::Singing_Fail) {
        const int miss = engine().random().range(1, MISS_ANIMATIONS + 1);
        // A lane still held would otherwise keep its bool true alongside the miss selector.
        clearLanes(*animator);
        animator->setInteger(m_HashisFailPara, miss);
    } else if (const int hash = laneHash(statusCur); hash != 0) {
        // Other lanes are left alone: left followed by up, with no release between, leaves both
        // bools true.
        animator->setBool(hash, true);
    }
}

void PlayerController::ChangeAnimUp() {
    auto* animator = anim.get();
    if (animator == nullptr)
        return;
    if (const int hash = laneHash(statusCur); hash != 0)
        animator->setBool(hash, false);
}

void PlayerController::SetAnim(StatusObject statusObject) {
    statusCur = statusObject;
    ChangeAnim();
}

void PlayerController::SetAnimUp(StatusObject statusObject) {
    // The released lane becomes the current status, even if another lane's bool is still true.
    statusCur = statusObject;
    ChangeAnimUp();
}

void PlayerController::EnterSingin_Fail() {
    if (auto* animator = anim.get())
        animator->setInteger(m_HashisFailPara, 0);
}

void PlayerController::ChangeAnimatorToPixel() {
    if (auto* animator = anim.get())
        swapToPixelController(*animator, PIXEL_CONTROLLER);
}

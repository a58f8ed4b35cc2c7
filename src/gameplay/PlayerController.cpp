#include "gameplay/PlayerController.h"

#include "gameplay/PixelSwap.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"

void PlayerController::awake() {
    anim = platform::Ref<platform::Animator>(object().getComponent<platform::Animator>());
}

void PlayerController::start() {
    ChangeAnim();
}

int PlayerController::laneHash(StatusObject status) const {
    switch (status) {
    case StatusObject::Singing_Left: return m_HashisLeftPara;
    case StatusObject::Singing_Down: return m_HashisDownPara;
    case StatusObject::Singing_Up: return m_HashisUpPara;
    case StatusObject::Singing_Right: return m_HashisRightPara;
    default: return 0;
    }
}

void PlayerController::ChangeAnim() {
    auto* animator = anim.get();
    if (animator == nullptr) return;
    if (statusCur == StatusObject::Singing_Fail) {
        const int miss = engine().random().range(1, MISS_ANIMATIONS + 1);
        animator->setBool(m_HashisLeftPara, false);
        animator->setBool(m_HashisDownPara, false);
        animator->setBool(m_HashisUpPara, false);
        animator->setBool(m_HashisRightPara, false);
        animator->setInteger(m_HashisFailPara, miss);
    } else if (const int hash = laneHash(statusCur); hash != 0) {
        animator->setBool(hash, true);
    }
}

void PlayerController::ChangeAnimUp() {
    auto* animator = anim.get();
    if (animator == nullptr) return;
    if (const int hash = laneHash(statusCur); hash != 0) animator->setBool(hash, false);
}

void PlayerController::SetAnim(StatusObject statusObject) {
    statusCur = statusObject;
    ChangeAnim();
}

void PlayerController::SetAnimUp(StatusObject statusObject) {
    statusCur = statusObject;
    ChangeAnimUp();
}

void PlayerController::EnterSingin_Fail() {
    if (auto* animator = anim.get()) animator->setInteger(m_HashisFailPara, 0);
}

void PlayerController::ChangeAnimatorToPixel() {
    if (auto* animator = anim.get()) swapToPixelController(*animator, PIXEL_CONTROLLER);
}

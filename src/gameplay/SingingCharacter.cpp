/*
 * Finds the animator in awake, then start applies the initial pose through the subclass's
 * ChangeAnim. That order matters, because ChangeAnim reads anim.
 */
#include "gameplay/SingingCharacter.h"

#include "platform/scene/SceneObject.h"

void SingingCharacter::awake() {
    anim = platform::Ref<platform::Animator>(object().getComponent<platform::Animator>());
}

void SingingCharacter::start() {
    ChangeAnim();
}

int SingingCharacter::laneHash(StatusObject status) const {
    switch (status) {
    case StatusObject::Singing_Left:
        return m_HashisLeftPara;
    case StatusObject::Singing_Down:
        return m_HashisDownPara;
    case StatusObject::Singing_Up:
        return m_HashisUpPara;
    case StatusObject::Singing_Right:
        return m_HashisRightPara;
    // None, Idle and Singing_Fail have no lane bool; callers test for 0 before touching the
    // animator.
    default:
        return 0;
    }
}

// Clears the four bools whatever statusCur is, and leaves the isFail integer as it was.
void SingingCharacter::clearLanes(platform::Animator& animator) const {
    animator.setBool(m_HashisLeftPara, false);
    animator.setBool(m_HashisDownPara, false);
    animator.setBool(m_HashisUpPara, false);
    animator.setBool(m_HashisRightPara, false);
}

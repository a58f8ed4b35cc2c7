#pragma once
// What every singing character shares: its animator, the current pose and the
// controller parameters a pose sets. The player and the other characters
// differ only in how a pose starts and ends.
#include "gameplay/StatusObject.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

class SingingCharacter : public platform::Component {
  public:
    using StatusObject = ::StatusObject;

    StatusObject statusCur = StatusObject::None;
    platform::Ref<platform::Animator> anim;

    const int m_HashisDownPara = platform::Animator::StringToHash("isDown");
    const int m_HashisLeftPara = platform::Animator::StringToHash("isLeft");
    const int m_HashisRightPara = platform::Animator::StringToHash("isRight");
    const int m_HashisUpPara = platform::Animator::StringToHash("isUp");
    const int m_HashisFailPara = platform::Animator::StringToHash("isFail");

    void awake() override;
    void start() override;

    // Starts the pose of statusCur.
    virtual void ChangeAnim() = 0;
    // Ends the pose of statusCur.
    virtual void ChangeAnimUp() = 0;

  protected:
    // The lane bool's key of a singing status; 0 for any other status.
    int laneHash(StatusObject status) const;
    // Lets go of every lane pose.
    void clearLanes(platform::Animator& animator) const;
};

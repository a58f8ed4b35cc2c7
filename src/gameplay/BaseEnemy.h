#pragma once
// The opponent and partner characters: turns singing and miss requests into
// the parameters of the character's animation controller. A note's pose is
// released by a timer in game time, so it stands still while the game is paused.
#include "gameplay/StatusObject.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Sequence.h"
#include "state/ID_ENEMY.h"

class BaseEnemy : public platform::Component {
public:
    using StatusObject = ::StatusObject;

    // The character this object shows; authored, read by nothing.
    ID_ENEMY idEnemy{};
    StatusObject statusCur = StatusObject::None;
    platform::Ref<platform::Animator> anim;
    platform::SequenceHandle releaseTimer;

    const int m_HashisDownPara = platform::Animator::StringToHash("isDown");
    const int m_HashisLeftPara = platform::Animator::StringToHash("isLeft");
    const int m_HashisRightPara = platform::Animator::StringToHash("isRight");
    const int m_HashisUpPara = platform::Animator::StringToHash("isUp");
    const int m_HashisFailPara = platform::Animator::StringToHash("isFail");

    void awake() override;
    void start() override;

    // Starts the pose of statusCur: a lane sings, the miss pose fires once.
    void ChangeAnim();
    // Ends the pose of statusCur.
    void ChangeAnimUp();
    // Sings `statusObject` and releases it after the note's hold: `timeLoop`
    // is the note's sustain in seconds (0 for a tap note).
    void SetAnim(StatusObject statusObject, float timeLoop);
    // The release timer: waits `timeLoop` seconds of game time, then ChangeAnimUp.
    platform::Sequence DelayFinish(float timeLoop);

    // How long a note's pose is held: 5 for a tap, ten times the sustain for a
    // held note, over the arrows' speed ratio distanceTwoArrow / speedMoveArrow.
    static float releaseSeconds(float timeLoop, float distanceTwoArrow, float speedMoveArrow);

protected:
    // The lane bool's key of a singing status; 0 for any other status.
    int laneHash(StatusObject status) const;
    void clearLanes(platform::Animator& animator) const;
};

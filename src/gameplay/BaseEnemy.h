#pragma once
// The opponent and partner characters: turns singing and miss requests into
// the parameters of the character's animation controller. A note's pose is
// released by a timer in game time, so it stands still while the game is paused.
#include "gameplay/SingingCharacter.h"
#include "platform/scene/Sequence.h"
#include "state/ID_ENEMY.h"

class BaseEnemy : public SingingCharacter {
  public:
    // The character this object shows; authored, read by nothing.
    ID_ENEMY idEnemy{};
    platform::SequenceHandle releaseTimer;

    // Starts the pose of statusCur: a lane sings, the miss pose fires once.
    void ChangeAnim() override;
    // Ends the pose of statusCur.
    void ChangeAnimUp() override;
    // Sings `statusObject` and releases it after the note's hold: `timeLoop`
    // is the note's sustain in seconds (0 for a tap note).
    void SetAnim(StatusObject statusObject, float timeLoop);
    // The release timer: waits `timeLoop` seconds of game time, then ChangeAnimUp.
    platform::Sequence DelayFinish(float timeLoop);

    // How long a note's pose is held: 5 for a tap, ten times the sustain for a
    // held note, over the arrows' speed ratio distanceTwoArrow / speedMoveArrow.
    static float releaseSeconds(float timeLoop, float distanceTwoArrow, float speedMoveArrow);
};

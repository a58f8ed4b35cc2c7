#pragma once
// An arrow of the left lane: it reacts to the left receptor's box.
#include "gameplay/ArrowMove.h"
#include "state/ObjectTag.h"

class ArrowMove_Left : public ArrowMove {
  public:
    ArrowMove_Left() : ArrowMove(Type_Arrow::Left, ObjectTag::tag_Left) {}
};

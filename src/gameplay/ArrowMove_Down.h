#pragma once
// An arrow of the down lane: it reacts to the down receptor's box.
#include "gameplay/ArrowMove.h"
#include "state/ObjectTag.h"

class ArrowMove_Down : public ArrowMove {
  public:
    ArrowMove_Down() : ArrowMove(Type_Arrow::Down, ObjectTag::tag_Down) {}
};

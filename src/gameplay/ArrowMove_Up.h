#pragma once
// An arrow of the up lane: it reacts to the up receptor's box.
#include "gameplay/ArrowMove.h"
#include "state/ObjectTag.h"

class ArrowMove_Up : public ArrowMove {
  public:
    ArrowMove_Up() : ArrowMove(Type_Arrow::Up, ObjectTag::tag_Up) {}
};

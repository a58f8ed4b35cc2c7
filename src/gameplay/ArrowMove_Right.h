#pragma once
// An arrow of the right lane: it reacts to the right receptor's box.
#include "gameplay/ArrowMove.h"
#include "state/ObjectTag.h"

class ArrowMove_Right : public ArrowMove {
  public:
    ArrowMove_Right() : ArrowMove(Type_Arrow::Right, ObjectTag::tag_Right) {}
};

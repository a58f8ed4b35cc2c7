#pragma once
// The pixel-art opponent: the component type its character template names.
#include "gameplay/BaseEnemy.h"

class Bitbot : public BaseEnemy {};

#pragma once
// The opponent of the river song: the component type its character template names.
#include "gameplay/BaseEnemy.h"

class Grumble : public BaseEnemy {};

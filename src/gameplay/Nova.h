#pragma once
// The opponent of the festival week: the component type its character template names.
#include "gameplay/BaseEnemy.h"

class Nova : public BaseEnemy {};

#pragma once
// The week 2 opponent: the component type its character template names.
#include "gameplay/BaseEnemy.h"

class Vexa : public BaseEnemy {};

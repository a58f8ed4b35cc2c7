#pragma once
// The week 1 opponent: the component type its character template names.
#include "gameplay/BaseEnemy.h"

class Rocco : public BaseEnemy {};

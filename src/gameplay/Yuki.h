#pragma once
// The opponent of the mountain week: the component type its character template names.
#include "gameplay/BaseEnemy.h"

class Yuki : public BaseEnemy {};

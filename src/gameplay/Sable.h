#pragma once
// The opponent of the desert week: the component type its character template names.
#include "gameplay/BaseEnemy.h"

class Sable : public BaseEnemy {};

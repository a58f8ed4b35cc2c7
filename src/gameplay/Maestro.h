#pragma once
// The opponent of the paper-planes song: the component type its character template names.
#include "gameplay/BaseEnemy.h"

class Maestro : public BaseEnemy {};

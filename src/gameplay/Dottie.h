#pragma once
// The opponent of the diner story: the component type its character template names.
#include "gameplay/BaseEnemy.h"

class Dottie : public BaseEnemy {};

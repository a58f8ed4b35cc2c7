#pragma once
// The partner character of the tutorial stage: the component type its
// character template names.
#include "gameplay/BaseEnemy.h"

class GirlController : public BaseEnemy {};

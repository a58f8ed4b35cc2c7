#pragma once
// The opponent of the pier week: the component type its character template names.
#include "gameplay/BaseEnemy.h"

class Marlo : public BaseEnemy {};

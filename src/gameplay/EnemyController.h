#pragma once
// Marks an opponent's stage object; it has no behaviour of its own.
#include "platform/scene/Component.h"

class EnemyController : public platform::Component {};

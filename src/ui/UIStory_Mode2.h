#pragma once
// A second story panel kept for the game modes; it has no behaviour of its own.
#include "ui/PanelBase.h"

class UIStory_Mode2 : public PanelBase {};

#pragma once
// Told to the player when no rewarded advert became available in time.
#include "ui/PanelBase.h"

class PopupNotLoadVideo : public PanelBase {};

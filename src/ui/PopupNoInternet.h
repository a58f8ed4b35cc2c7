#pragma once
// Told to the player when a rewarded advert is asked for without a network.
#include "ui/PanelBase.h"

class PopupNoInternet : public PanelBase {};

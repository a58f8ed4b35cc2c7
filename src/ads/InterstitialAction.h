#pragma once
// The transition behind each interstitial purpose, run once the advert is
// over, or at once when none was ready: a missing advert and a shown one lead
// to the same place.
#include "state/TYPE_INTER.h"

// Runs the deferred action of `typeInter`; a screen it needs that is not there
// (no gameplay controller, no menu panel) makes it do nothing.
void performInterstitialAction(TYPE_INTER typeInter);

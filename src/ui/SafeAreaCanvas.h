#pragma once
// Keeps a canvas's authored rectangle (its reference resolution, as its scaler
// fits it to the screen) inside the screen's safe area: when a notch, rounded
// corners or the player's screen margin leave less room than the rectangle
// takes, the canvas's units shrink on screen until it fits. Content centred on
// the safe area (SafeAreaFit) then stays clear of every edge; with no safe area,
// or room to spare, the canvas is exactly as authored.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class SafeAreaCanvas : public platform::Component {
  public:
    void awake() override;
    void start() override;
    void update() override;

  private:
    void fit();

    // The scaler's reference resolution as the scene set it before adding this.
    platform::Vec2 authored_{};
};

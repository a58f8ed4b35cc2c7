#pragma once
// The partner on the speaker; it also swaps to pixel art for the pixel songs.
#include "gameplay/BaseEnemy.h"

class Mirt : public BaseEnemy {
  public:
    // Resource name of the partner's pixel-art animation controller.
    static constexpr const char* PIXEL_CONTROLLER = "Mirt Pixel";

    // Switches to the pixel-art controller and the pixel stage scale.
    void ChangeAnimatorToPixel();
};

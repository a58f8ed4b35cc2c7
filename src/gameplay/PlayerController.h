#pragma once
// The player's character: sings the lane the player presses, and on a miss
// plays one of four miss animations, picked at random.
#include "gameplay/SingingCharacter.h"

class PlayerController : public SingingCharacter {
  public:
    // Resource name of the player's pixel-art animation controller.
    static constexpr const char* PIXEL_CONTROLLER = "Rasko Pixel";
    // The miss animations are numbered 1 to MISS_ANIMATIONS; 0 plays none.
    static constexpr int MISS_ANIMATIONS = 4;

    // Starts the pose of statusCur; the miss status picks a miss animation.
    void ChangeAnim() override;
    // Ends the lane pose of statusCur.
    void ChangeAnimUp() override;
    void SetAnim(StatusObject statusObject);
    void SetAnimUp(StatusObject statusObject);
    // Called as the miss state is entered, so the miss animation plays once.
    void EnterSingin_Fail();
    // Switches to the pixel-art controller and the pixel stage scale.
    void ChangeAnimatorToPixel();
};

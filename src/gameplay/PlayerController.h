#pragma once
// The player's character: sings the lane the player presses, and on a miss
// plays one of four miss animations, picked at random.
#include "gameplay/StatusObject.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

class PlayerController : public platform::Component {
public:
    using StatusObject = ::StatusObject;

    // Resource name of the player's pixel-art animation controller.
    static constexpr const char* PIXEL_CONTROLLER = "Rasko Pixel";
    // The miss animations are numbered 1 to MISS_ANIMATIONS; 0 plays none.
    static constexpr int MISS_ANIMATIONS = 4;

    StatusObject statusCur = StatusObject::None;
    platform::Ref<platform::Animator> anim;

    const int m_HashisDownPara = platform::Animator::StringToHash("isDown");
    const int m_HashisLeftPara = platform::Animator::StringToHash("isLeft");
    const int m_HashisRightPara = platform::Animator::StringToHash("isRight");
    const int m_HashisUpPara = platform::Animator::StringToHash("isUp");
    const int m_HashisFailPara = platform::Animator::StringToHash("isFail");

    void awake() override;
    void start() override;

    // Starts the pose of statusCur; the miss status picks a miss animation.
    void ChangeAnim();
    // Ends the lane pose of statusCur.
    void ChangeAnimUp();
    void SetAnim(StatusObject statusObject);
    void SetAnimUp(StatusObject statusObject);
    // Called as the miss state is entered, so the miss animation plays once.
    void EnterSingin_Fail();
    // Switches to the pixel-art controller and the pixel stage scale.
    void ChangeAnimatorToPixel();

private:
    int laneHash(StatusObject status) const;
};

#pragma once
// A lane's receptor: keeps the arrows inside its box, plays the opponent's
// arrows itself, judges the player's presses on its newest arrow and settles
// the oldest player arrow whenever any arrow leaves.
#include <cstdint>
#include <memory>
#include <vector>

#include "chart/Note.h"
#include "platform/animation/Animator.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Button.h"

class ArrowMove;
namespace platform {
class SceneObject;
class Tween;
} // namespace platform

class TargetArrow : public platform::Component {
  public:
    // Seconds the hit flash stays.
    static constexpr float EFFECT_SECONDS = 0.5f;

    bool isCollision = false;
    // The arrow that entered last; cleared when any arrow leaves.
    platform::Ref<ArrowMove> objCollision;
    std::int32_t idObjCur = 0;
    // The arrow whose release is harmless: a tap note as it enters, any arrow
    // as one leaves. Releasing over a newer long note costs a miss.
    std::int32_t idObjOld = 0;
    std::int32_t idObjOldPress = -1;
    std::int32_t idScore = -1;
    platform::Ref<platform::Button> btnTarget;
    platform::Ref<platform::Animator> anim;
    const int m_HashHighlightedPara = platform::Animator::StringToHash("Highlighted");
    const int m_HashPressedPara = platform::Animator::StringToHash("Pressed");
    // Where judgement words appear.
    platform::Ref<platform::SceneObject> posEffectText;
    Note dataNote{0.0f, 0, 0};
    // Player arrows inside the box, oldest first.
    std::vector<platform::Ref<ArrowMove>> listNote;
    // Opponent arrows inside the box, oldest first.
    std::vector<platform::Ref<ArrowMove>> listNoteNotPress;
    // The flash shown on a hit.
    platform::Prefab EffectTrue;
    // The picture that pulses. The box stays on this object at its own size:
    // a box growing with a pulse would move arrows in and out and settle them.
    platform::Ref<platform::SceneObject> visual;

    void awake() override;
    void start() override;

    // An arrow entered the box.
    void SetCollision(ArrowMove& arrow);
    // An arrow left the box: the oldest arrow of its own side is settled.
    void ExitCollision(const ArrowMove& arrow);
    // Whether letting go of `arrow` now completes its hold: the end of its
    // trail is within the Good distance of the receptor, or past it.
    bool HoldReachedEnd(const ArrowMove& arrow) const;
    // Whether a press would hit: some player arrow inside is not hit yet.
    bool GetPress() const;
    // Hits the oldest player arrow inside that is not hit yet, judged by its
    // distance at song time `pressSongTime` (when the press happened).
    void DestroyObjCollision(double pressSongTime);
    // The same for a press now.
    void DestroyObjCollision();
    // Shows the judgement of a hit `distance` world units off and counts the combo.
    void GetEffectPressTrue(float distance);
    // The small pulse of an opponent arrow arriving.
    void AnimNotPress();
    // The big pulse of a hit, once per arrow.
    void AnimHighlight();
    // The lane button went down / up.
    void Button_Down();
    void Button_Down_Up();

  private:
    void Pulse(float scale);
    void ShowFlash(platform::Vec3 at);

    platform::Vec3 visualScale_{1.0f, 1.0f, 1.0f};
    // Hit flashes made so far, shown again once hidden: in a fast stream
    // several are on screen at once.
    std::vector<platform::Ref<platform::SceneObject>> flashes_;
    // Pulses made so far, played again once done; a pulse still running
    // goes on under a newer one, as a fresh one would.
    std::vector<std::shared_ptr<platform::Tween>> pulses_;
};

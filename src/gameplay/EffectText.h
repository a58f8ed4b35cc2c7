#pragma once
// A judgement word over the receptors: pops in, bounces to size, fades out and
// goes back to the song's pool of words (its object is hidden, not removed, and
// shown again for the next judgement of its kind).
#include <memory>

#include "gameplay/Type_EffectText.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace platform {
class Tween;
}

class EffectText : public platform::Component {
  public:
    // Which judgement the template shows; read by nothing.
    Type_EffectText typeEffect = Type_EffectText::None;
    platform::Ref<platform::SpriteRenderer> sprText;

    static constexpr float POP_SCALE = 1.5f;
    static constexpr float SETTLE_SECONDS = 0.5f;
    static constexpr float FADE_SECONDS = 0.25f;

    // Makes the word's tweens once, before its first showing.
    void awake() override;
    void onEnable() override;
    // A word hidden early (the next judgement took its place) stops where it is.
    void onDisable() override;

  private:
    void MakeTweens();
    void Fade();

    // Made on the first showing and played again on each later one.
    std::shared_ptr<platform::Tween> settle_;
    std::shared_ptr<platform::Tween> fade_;
    platform::Ref<platform::SpriteRenderer> faded_;
};

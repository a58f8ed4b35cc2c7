#pragma once
// A judgement word over the receptors: pops in, bounces to size, fades out and
// removes its object.
#include "gameplay/Type_EffectText.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

class EffectText : public platform::Component {
  public:
    // Which judgement the template shows; read by nothing.
    Type_EffectText typeEffect = Type_EffectText::None;
    platform::Ref<platform::SpriteRenderer> sprText;

    static constexpr float POP_SCALE = 1.5f;
    static constexpr float SETTLE_SECONDS = 0.5f;
    static constexpr float FADE_SECONDS = 0.25f;

    void onEnable() override;
};

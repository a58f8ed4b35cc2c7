#pragma once
// The combo counter under a judgement word: up to four digits that jump,
// drop with a bounce, fade and then remove the counter.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Picture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

class ComboText : public platform::Component {
  public:
    // Digit pictures, indexed by digit value.
    std::vector<std::shared_ptr<const platform::Picture>> list_number;
    // The digits shown, lowest first.
    std::vector<std::int32_t> list_combo;
    // Digit slots, lowest digit in slot 0; at least four.
    std::vector<platform::Ref<platform::SpriteRenderer>> list_spr;

    static constexpr float DROP_SECONDS = 1.0f;
    static constexpr float FADE_SECONDS = 0.25f;

    // Shows `value` (its lowest digits, as many as there are slots) and starts
    // the drop and fade.
    void SetCombo(std::int32_t value);

  private:
    void FadeAll();
};

#pragma once
// The combo counter under a judgement word: up to four digits that jump,
// drop with a bounce, fade and then hide the counter, which the song shows
// again under the next word.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/render/Picture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace platform {
class Tween;
}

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
    // Slots that drop and fade.
    static constexpr std::size_t MOVING_SLOTS = 4;

    // Shows `value` (its lowest digits, as many as there are slots) and starts
    // the drop and fade, from the look of a fresh counter.
    void SetCombo(std::int32_t value);
    // Makes the counter's tweens once, before its first showing.
    void awake() override;
    // A counter hidden early (its word made way for the next) stops where it is.
    void onDisable() override;

  private:
    void MakeTweens();
    void FadeAll();
    void Hide();

    // Made on the first showing and played again on each later one, per slot.
    std::array<std::shared_ptr<platform::Tween>, MOVING_SLOTS> drops_{};
    std::array<std::shared_ptr<platform::Tween>, MOVING_SLOTS> fades_{};
    // The slots' colours before any fade, restored at each showing.
    std::vector<platform::Color> freshColors_;
};

/*
 * Splits a combo value into digits, puts them on the sprite slots and plays a drop, then a fade,
 * then hides the object. The tweens are built once, kept stopped and replayed at each showing. The
 * drop of the last moving slot starts all the fades and that slot's own fade hides the counter, so
 * the chain runs to its end even for a one-digit combo, whose last slot is disabled but still
 * tweened.
 */
#include "gameplay/ComboText.h"

#include <limits>

#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/render/RenderTweens.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

void ComboText::awake() {
    // digits10 is 9 for a 32-bit integer, so ten places hold the longest value, 2147483647,
    // without growing.
    list_combo.reserve(std::numeric_limits<std::int32_t>::digits10 + 1);
    MakeTweens();
}

void ComboText::MakeTweens() {
    // Colours are read only while the sizes differ, which is before the first fade; reading them
    // at a later showing would keep the faded alpha.
    if (freshColors_.size() != list_spr.size()) {
        freshColors_.clear();
        for (const auto& slot : list_spr)
            freshColors_.push_back(slot ? slot->color : platform::Color::white());
    }
    const platform::Ref<ComboText> self(this);
    for (std::size_t i = 0; i < list_spr.size() && i < MOVING_SLOTS; ++i) {
        auto* slot = list_spr[i].get();
        if (slot == nullptr)
            continue;
        // Made ahead and killed: each first plays when the counter shows.
        if (!drops_[i]) {
            auto& holder = slot->object();
            auto& drop = platform::moveLocal(holder, holder.localPosition(), DROP_SECONDS);
            if (i < MOVING_SLOTS - 1) {
                drop.setEase(platform::Ease::InBounce);
            } else {
                drop.onComplete([self] {
                    if (auto* combo = self.get())
                        combo->FadeAll();
                });
            }
            drop.kill();
            drops_[i] = platform::TweenSystem::keep(drop);
        }
        if (!fades_[i]) {
            auto& fading = platform::fade(*slot, 0.0f, FADE_SECONDS);
            if (i == MOVING_SLOTS - 1) {
                fading.onComplete([self] {
                    if (auto* combo = self.get())
                        combo->Hide();
                });
            }
            fading.kill();
            fades_[i] = platform::TweenSystem::keep(fading);
        }
    }
}

void ComboText::SetCombo(std::int32_t value) {
    // A counter shown again starts from no digits, as a fresh copy would.
    list_combo.clear();
    // 305 gives 5, 0, 3, so slot 0 takes the ones. Zero or a negative value gives no digits, and
    // the loop below then disables every slot.
    for (std::int32_t rest = value; rest > 0; rest /= 10)
        list_combo.push_back(rest % 10);

    MakeTweens();
    auto& random = engine().random();
    for (std::size_t i = 0; i < list_spr.size(); ++i) {
        auto* slot = list_spr[i].get();
        if (slot == nullptr)
            continue;
        slot->color = freshColors_[i];
        auto& holder = slot->object();
        holder.setLocalPosition({holder.localPosition().x, random.range(0.0f, 0.4f), 0.0f});
        const bool shown = i < list_combo.size();
        slot->setEnabled(shown);
        if (shown) {
            const auto digit = static_cast<std::size_t>(list_combo[i]);
            if (digit < list_number.size())
                slot->picture = list_number[digit];
        }
    }

    auto& tweens = engine().tweens();
    for (std::size_t i = 0; i < list_spr.size() && i < MOVING_SLOTS; ++i) {
        auto* slot = list_spr[i].get();
        if (slot == nullptr || !drops_[i])
            continue;
        platform::Vec3 to = slot->object().localPosition();
        to.y -= random.range(0.2f, 0.5f);
        // The kept tween still has the end it was built with, while the start height is random at
        // each showing, so the end is set again from the new position.
        drops_[i]->setEnd(to);
        tweens.replay(*drops_[i]);
    }
}

void ComboText::onDisable() {
    for (auto* tweens : {&drops_, &fades_})
        for (auto& tween : *tweens)
            if (tween)
                tween->kill();
}

void ComboText::FadeAll() {
    auto& tweens = engine().tweens();
    for (auto& fading : fades_)
        if (fading)
            tweens.replay(*fading);
}

void ComboText::Hide() {
    object().setActive(false);
}

/*
 * Plays a word's whole showing each time its object is enabled: the scale bounces from POP_SCALE
 * down to 1, the sprite fades to clear, and the object is deactivated. Both tweens are kept and
 * replayed, and the end of the first starts the second.
 */
#include "gameplay/EffectText.h"

#include "platform/core/Color.h"
#include "platform/engine/Engine.h"
#include "platform/render/RenderTweens.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

void EffectText::awake() {
    MakeTweens();
}

void EffectText::MakeTweens() {
    const platform::Ref<EffectText> self(this);
    if (!settle_) {
        settle_ = platform::TweenSystem::keep(platform::scaleTo(object(), {1.0f, 1.0f, 1.0f}, SETTLE_SECONDS)
                                                  .setEase(platform::Ease::OutBounce)
                                                  .onComplete([self] {
                                                      if (auto* text = self.get())
                                                          text->Fade();
                                                  }));
        // Made ahead: it first plays when the word shows.
        settle_->kill();
    }
    auto* sprite = sprText.get();
    // A fade is bound to the sprite it was made for, so a changed sprText needs a new one; faded_
    // remembers which sprite the kept fade drives.
    if (sprite != nullptr && (!fade_ || faded_.get() != sprite)) {
        faded_ = platform::Ref<platform::SpriteRenderer>(sprite);
        fade_ = platform::TweenSystem::keep(platform::fade(*sprite, 0.0f, FADE_SECONDS).onComplete([self] {
            if (auto* text = self.get())
                text->object().setActive(false);
        }));
        fade_->kill();
    }
}

void EffectText::onEnable() {
    object().setLocalScale({POP_SCALE, POP_SCALE, POP_SCALE});
    // Undoes the last fade, which left the sprite at alpha 0.
    if (auto* sprite = sprText.get())
        sprite->color = platform::Color::white();
    MakeTweens();
    engine().tweens().replay(*settle_);
}

void EffectText::onDisable() {
    if (settle_)
        settle_->kill();
    if (fade_)
        fade_->kill();
}

void EffectText::Fade() {
    MakeTweens();
    if (fade_ && sprText.get() != nullptr) {
        engine().tweens().replay(*fade_);
        return;
    }
    // With no sprite there is no fade to hide the word at its end, so it is hidden at once.
    object().setActive(false);
}

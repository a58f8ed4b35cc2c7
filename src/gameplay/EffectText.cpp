#include "gameplay/EffectText.h"

#include "platform/core/Color.h"
#include "platform/engine/Engine.h"
#include "platform/render/RenderTweens.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

void EffectText::onEnable() {
    object().setLocalScale({POP_SCALE, POP_SCALE, POP_SCALE});
    if (auto* sprite = sprText.get())
        sprite->color = platform::Color::white();
    const platform::Ref<EffectText> self(this);
    platform::scaleTo(object(), {1.0f, 1.0f, 1.0f}, SETTLE_SECONDS)
        .setEase(platform::Ease::OutBounce)
        .onComplete([self] {
            auto* text = self.get();
            if (text == nullptr)
                return;
            const platform::Ref<platform::SceneObject> holder(&text->object());
            auto done = [holder, &engine = text->engine()] { engine.destroy(holder); };
            if (auto* sprite = text->sprText.get()) {
                platform::fade(*sprite, 0.0f, FADE_SECONDS).onComplete(done);
            } else {
                done();
            }
        });
}

#include "gameplay/ComboText.h"

#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/render/RenderTweens.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

void ComboText::SetCombo(std::int32_t value) {
    for (std::int32_t rest = value; rest > 0; rest /= 10)
        list_combo.push_back(rest % 10);

    auto& random = engine().random();
    for (std::size_t i = 0; i < list_spr.size(); ++i) {
        auto* slot = list_spr[i].get();
        if (slot == nullptr)
            continue;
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

    const platform::Ref<ComboText> self(this);
    for (std::size_t i = 0; i < list_spr.size() && i < 4; ++i) {
        auto* slot = list_spr[i].get();
        if (slot == nullptr)
            continue;
        auto& holder = slot->object();
        platform::Vec3 to = holder.localPosition();
        to.y -= random.range(0.2f, 0.5f);
        auto& drop = platform::moveLocal(holder, to, DROP_SECONDS);
        if (i < 3) {
            drop.setEase(platform::Ease::InBounce);
        } else {
            drop.onComplete([self] {
                if (auto* combo = self.get())
                    combo->FadeAll();
            });
        }
    }
}

void ComboText::FadeAll() {
    const platform::Ref<platform::SceneObject> holder(&object());
    auto& engine = this->engine();
    for (std::size_t i = 0; i < list_spr.size() && i < 4; ++i) {
        auto* slot = list_spr[i].get();
        if (slot == nullptr)
            continue;
        auto& fading = platform::fade(*slot, 0.0f, FADE_SECONDS);
        if (i == 3)
            fading.onComplete([holder, &engine] { engine.destroy(holder); });
    }
}

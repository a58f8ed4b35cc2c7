#include "platform/tween/TweenSystem.h"

#include "platform/engine/Engine.h"
#include "platform/tween/TweenValueTarget.h"

#include <algorithm>
#include <utility>

namespace platform {

TweenSystem& TweenSystem::install(Engine& engine) {
    TweenSystem& tweens = engine.emplaceService<TweenSystem>();
    engine.onPhase(FramePhase::Tweens, [&engine, &tweens] { tweens.advance(engine.time()); });
    return tweens;
}

template <class T>
Tween& TweenSystem::add(Ref<Tracked> owner, std::function<T()> get, std::function<void(T)> set, T end,
                        float duration) {
    auto target = std::make_unique<TweenValueTarget<T>>(std::move(get), std::move(set), end);
    auto tween = std::make_shared<Tween>(std::move(owner), std::move(target), duration);
    waiting_.push_back(tween);
    return *tween;
}

Tween& TweenSystem::to(Ref<Tracked> owner, std::function<float()> get, std::function<void(float)> set,
                       float end, float duration) {
    return add<float>(std::move(owner), std::move(get), std::move(set), end, duration);
}

Tween& TweenSystem::to(Ref<Tracked> owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                       float duration) {
    return add<Vec2>(std::move(owner), std::move(get), std::move(set), end, duration);
}

Tween& TweenSystem::to(Ref<Tracked> owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                       float duration) {
    return add<Vec3>(std::move(owner), std::move(get), std::move(set), end, duration);
}

TweenSequence& TweenSystem::sequence(Ref<Tracked> owner) {
    auto sequence = std::make_shared<TweenSequence>(std::move(owner));
    waiting_.push_back(sequence);
    return *sequence;
}

void TweenSystem::replay(Tween& tween) {
    auto self = tween.shared_from_this();
    // Its old place is given up: it goes last among the waiting ones, so that
    // like a tween made now it wins over older tweens of the same value. While
    // advance() walks the lists by index (a callback replaying), the place is
    // only emptied, and cleared at the end of the pass.
    const auto same = [&tween](const auto& p) { return p.get() == &tween; };
    for (auto* list : {&running_, &waiting_}) {
        if (advancing_) {
            for (auto& p : *list)
                if (same(p))
                    p.reset();
        } else {
            std::erase_if(*list, same);
        }
    }
    tween.reset();
    waiting_.push_back(std::move(self));
}

std::shared_ptr<Tween> TweenSystem::keep(Tween& tween) {
    return std::static_pointer_cast<Tween>(tween.shared_from_this());
}

void TweenSystem::advance(const Time& time) {
    // By index, and only over what existed at the start of each pass: callbacks
    // may make new tweens, which must not move before their first frame.
    advancing_ = true;
    const std::size_t runningCount = running_.size();
    for (std::size_t i = 0; i < runningCount; ++i) {
        if (!running_[i])
            continue;
        TweenPlayable& playable = *running_[i];
        if (!playable.inSequence())
            playable.advance(time.delta(playable.clock()));
    }
    // Waiting ones go after the running ones, so one that starts now wins over
    // older tweens of the same value.
    const std::size_t waitingCount = waiting_.size();
    for (std::size_t i = 0; i < waitingCount; ++i) {
        if (!waiting_[i])
            continue;
        TweenPlayable& playable = *waiting_[i];
        if (playable.inSequence())
            continue;
        playable.advance(time.delta(playable.clock()));
        if (playable.hasStarted() && waiting_[i])
            running_.push_back(waiting_[i]);
    }
    advancing_ = false;
    std::erase_if(running_, [](const auto& p) { return !p || !p->isActive() || p->inSequence(); });
    std::erase_if(waiting_,
                  [](const auto& p) { return !p || !p->isActive() || p->inSequence() || p->hasStarted(); });
}

} // namespace platform

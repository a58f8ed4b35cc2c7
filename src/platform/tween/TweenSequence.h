#pragma once
// Tweens and callbacks played one after another, as one tween: loops replay
// the whole list from its start values. Made by TweenSystem::sequence().
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class TweenSequence final : public TweenOptions<TweenSequence> {
  public:
    // An empty sequence; owner's death kills it.
    explicit TweenSequence(Ref<Tracked> owner);

    // Plays tween after the items before it. The sequence takes the tween over:
    // it no longer runs by itself, and follows the sequence's clock.
    TweenSequence& append(Tween& tween);
    // Calls callback once per pass when the items before it have played.
    TweenSequence& appendCallback(std::function<void()> callback);

  private:
    struct Item {
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
    };

    void begin() override {}
    float playPass(float dt) override;
    void rewind() override;

    std::vector<Item> items_;
    std::size_t current_ = 0;
};

} // namespace platform

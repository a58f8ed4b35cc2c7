#include "platform/tween/TweenSequence.h"

#include <utility>

namespace platform {

TweenSequence::TweenSequence(Ref<Tracked> owner) : TweenOptions<TweenSequence>(std::move(owner)) {}

TweenSequence& TweenSequence::append(Tween& tween) {
    tween.inSequence_ = true;
    items_.push_back({std::static_pointer_cast<Tween>(tween.shared_from_this()), {}});
    return *this;
}

TweenSequence& TweenSequence::appendCallback(std::function<void()> callback) {
    items_.push_back({nullptr, std::move(callback)});
    return *this;
}

float TweenSequence::playPass(float dt) {
    while (current_ < items_.size()) {
        // Copied: a callback may append to this sequence and move items_.
        Item item = items_[current_];
        if (item.tween) {
            dt = item.tween->advance(dt);
            if (dt < 0.0f)
                return -1.0f;
        } else {
            item.callback();
        }
        ++current_;
    }
    return dt;
}

void TweenSequence::rewind() {
    current_ = 0;
    // Last to first, so a value driven by several items ends at the first one's start.
    for (auto item = items_.rbegin(); item != items_.rend(); ++item)
        if (item->tween)
            item->tween->restart();
}

} // namespace platform

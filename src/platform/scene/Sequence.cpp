#include "platform/scene/Sequence.h"

#include "platform/core/Log.h"

#include <cstdlib>

namespace platform {
std::coroutine_handle<>
Sequence::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> self) noexcept {
    auto& promise = self.promise();
    if (promise.continuation) {
        promise.state->leaf = promise.continuation;
        promise.state->wait = {};
        return promise.continuation;
    }
    promise.state->done = true;
    return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
    Log::problem("a timed sequence threw an exception");
    std::abort();
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_)
        handle_.destroy();
}

WaitAwaiter nextFrame() {
    return {{SequenceWait::Kind::NextFrame, 0, {}}};
}

WaitAwaiter waitSeconds(float seconds, TimeClock clock) {
    return {{.kind = SequenceWait::Kind::Seconds, .remaining = seconds, .clock = clock}};
}

WaitAwaiter waitRealSeconds(float seconds) {
    return waitSeconds(seconds, TimeClock::Real);
}

WaitAwaiter waitUntil(std::function<bool()> predicate) {
    const bool now = predicate();
    return {{SequenceWait::Kind::Until, 0, std::move(predicate)}, now};
}

} // namespace platform

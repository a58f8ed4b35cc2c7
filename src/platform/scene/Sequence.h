#pragma once
// Timed sequences: C++20 coroutines owned by a component and resumed by the
// engine at most once per frame. A sequence runs synchronously from its start
// up to its first wait; `co_await` of another Sequence runs it inline.
//
//   platform::Sequence Countdown::run() {
//       co_await platform::waitRealSeconds(3.0f / speed);
//       ...
//   }
#include "platform/engine/TimeClock.h"

#include <coroutine>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

// What a suspended sequence waits for.
struct SequenceWait {
    enum class Kind { None, NextFrame, Seconds, Until };
    Kind kind = Kind::None;
    float remaining = 0;
    std::function<bool()> until;
    // The clock whose seconds a Seconds wait counts.
    TimeClock clock = TimeClock::Game;
};

// Shared by every coroutine of one running sequence: which coroutine is the
// innermost one to resume, and what it waits for.
struct SequenceState {
    std::coroutine_handle<> leaf;
    SequenceWait wait;
    bool done = false;
};

// Memory of running sequences (coroutine frames and their shared state),
// handed back to a free list per size when a sequence ends: a component that
// starts the same sequence again and again (a note's pose timer) allocates
// nothing once one has ended. Per thread; blocks above a few kilobytes go
// straight to the heap.
namespace sequence_memory {
void* take(std::size_t size);
void give(void* block, std::size_t size) noexcept;

template <class T> struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U> Allocator(const Allocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { give(p, n * sizeof(T)); }
    template <class U> bool operator==(const Allocator<U>&) const { return true; }
};
} // namespace sequence_memory

class Sequence {
  public:
    struct promise_type {
        std::shared_ptr<SequenceState> state =
            std::allocate_shared<SequenceState>(sequence_memory::Allocator<SequenceState>{});
        std::coroutine_handle<> continuation;

        static void* operator new(std::size_t size) { return sequence_memory::take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            sequence_memory::give(frame, size);
        }

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle handle) : handle_(handle) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    ~Sequence();

    // True when the coroutine has run to its end (or never existed).
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a sequence runs it inline inside the awaiting one.
    struct Awaiter {
        Handle inner;
        bool await_ready() const { return !inner || inner.done(); }
        template <typename Outer> std::coroutine_handle<> await_suspend(std::coroutine_handle<Outer> outer) {
            auto& innerPromise = inner.promise();
            innerPromise.continuation = outer;
            innerPromise.state = outer.promise().state;
            innerPromise.state->leaf = inner;
            return inner;
        }
        void await_resume() const {}
    };
    Awaiter operator co_await() const& { return {handle_}; }

  private:
    Handle handle_;
};

// Awaitable that records a wait in the running sequence's state.
struct WaitAwaiter {
    SequenceWait wait;
    bool ready = false;
    bool await_ready() const { return ready; }
    void await_suspend(Sequence::Handle self) {
        auto& state = *self.promise().state;
        state.leaf = self;
        state.wait = std::move(wait);
    }
    void await_resume() const {}
};

// Resume in the next frame.
WaitAwaiter nextFrame();
// Resume once `seconds` of the given clock have passed (game time by default,
// frozen at time scale 0; music time stands still while the song does).
WaitAwaiter waitSeconds(float seconds, TimeClock clock = TimeClock::Game);
// Resume once `seconds` of real time have passed, whatever the time scale.
WaitAwaiter waitRealSeconds(float seconds);
// Resume in the first frame in which the predicate holds (at once if it holds now).
WaitAwaiter waitUntil(std::function<bool()> predicate);

} // namespace platform

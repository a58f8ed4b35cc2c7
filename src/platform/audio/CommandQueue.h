#pragma once
// A bounded single-producer single-consumer queue: one thread pushes, the
// other pops, neither ever waits or locks.
#include <array>
#include <atomic>
#include <cstddef>
#include <optional>
#include <utility>

namespace platform {

template <typename T, std::size_t Capacity> class CommandQueue {
    static_assert((Capacity & (Capacity - 1)) == 0, "capacity must be a power of two");

  public:
    // False when the queue is full; the value is then left untouched.
    bool push(T& value) {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail - head_.load(std::memory_order_acquire) == Capacity)
            return false;
        slots_[tail & (Capacity - 1)] = std::move(value);
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }
    std::optional<T> pop() {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire))
            return std::nullopt;
        std::optional<T> value(std::move(slots_[head & (Capacity - 1)]));
        head_.store(head + 1, std::memory_order_release);
        return value;
    }

  private:
    std::array<T, Capacity> slots_{};
    alignas(64) std::atomic<std::size_t> head_{0};
    alignas(64) std::atomic<std::size_t> tail_{0};
};

} // namespace platform

#include "platform/scene/Sequence.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>

namespace platform {

namespace sequence_memory {
namespace {

constexpr std::size_t GRAIN = 64;
constexpr std::size_t LARGEST = 8192;
// Blocks of a size class made at once, in one slab: a new record of sequences
// running together then allocates once for several.
constexpr std::size_t SLAB_BLOCKS = 16;

struct FreeBlock {
    FreeBlock* next;
};

struct Slab {
    Slab* next;
};

// One list per size class of GRAIN bytes; the slabs go back to the heap when the thread ends.
struct FreeLists {
    std::array<FreeBlock*, LARGEST / GRAIN> heads{};
    Slab* slabs = nullptr;
    // False once the thread's lists are gone: a frame freed later goes straight back.
    bool open = true;
    ~FreeLists() {
        open = false;
        while (slabs != nullptr) {
            Slab* next = slabs->next;
            ::operator delete(slabs);
            slabs = next;
        }
    }
};

thread_local FreeLists lists;

std::size_t sizeClass(std::size_t size) {
    return (std::max(size, sizeof(FreeBlock)) + GRAIN - 1) / GRAIN - 1;
}

// Blocks are GRAIN-aligned within a slab whose header takes one GRAIN.
void refill(std::size_t index) {
    const std::size_t blockSize = (index + 1) * GRAIN;
    auto* memory = static_cast<std::byte*>(::operator new(GRAIN + SLAB_BLOCKS * blockSize));
    auto* slab = reinterpret_cast<Slab*>(memory);
    slab->next = lists.slabs;
    lists.slabs = slab;
    for (std::size_t i = SLAB_BLOCKS; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(memory + GRAIN + i * blockSize);
        block->next = lists.heads[index];
        lists.heads[index] = block;
    }
}

} // namespace

void* take(std::size_t size) {
    if (size > LARGEST || !lists.open)
        return ::operator new(size);
    const std::size_t index = sizeClass(size);
    if (lists.heads[index] == nullptr)
        refill(index);
    FreeBlock* block = lists.heads[index];
    lists.heads[index] = block->next;
    return block;
}

void give(void* block, std::size_t size) noexcept {
    if (block == nullptr)
        return;
    if (size > LARGEST) {
        ::operator delete(block);
        return;
    }
    // A slab's block outliving its thread's lists is left to the slab's release.
    if (!lists.open)
        return;
    const std::size_t index = sizeClass(size);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = lists.heads[index];
    lists.heads[index] = freed;
}

} // namespace sequence_memory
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

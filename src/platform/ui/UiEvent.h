#pragma once
// A list of listeners called in the order they were added. Listeners wired by
// the scene builders are persistent; those added later by code can be removed
// one by one or all together without touching the persistent ones.
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <typename... Args> class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    // Adds a listener that removeAllListeners() removes; returns its id.
    int addListener(Listener listener) { return add(std::move(listener), false); }
    // Adds an authored listener that only removeListener(id) removes.
    int addPersistentListener(Listener listener) { return add(std::move(listener), true); }
    // Removes one listener by id.
    void removeListener(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    // Removes every listener added by addListener().
    void removeAllListeners() {
        std::erase_if(entries_, [](const Entry& e) { return !e.persistent; });
    }
    // Number of listeners attached.
    int listenerCount() const { return static_cast<int>(entries_.size()); }
    // Calls every listener; a listener may add or remove listeners meanwhile.
    void invoke(Args... args) {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot)
            e.listener(args...);
    }

  private:
    struct Entry {
        int id;
        bool persistent;
        Listener listener;
    };
    int add(Listener listener, bool persistent) {
        entries_.push_back({nextId_, persistent, std::move(listener)});
        return nextId_++;
    }
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

} // namespace platform

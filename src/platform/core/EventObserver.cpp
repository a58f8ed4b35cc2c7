/*
 * Keeps callbacks under event names and calls those of an event in the order they were added.
 */
#include "platform/core/EventObserver.h"

namespace platform {

void EventObserver::addListener(const std::string& event, std::function<void()> listener) {
    listeners_[event].push_back(std::move(listener));
}

void EventObserver::notify(const std::string& event) {
    auto it = listeners_.find(event);
    if (it == listeners_.end())
        return;
    // A listener may add listeners: call a copy.
    const auto copy = it->second;
    // A listener added to this event during the loop waits for a later notify().
    for (const auto& listener : copy)
        listener();
}

std::size_t EventObserver::listenerCount(const std::string& event) const {
    auto it = listeners_.find(event);
    return it == listeners_.end() ? 0 : it->second.size();
}

} // namespace platform

#pragma once
// Listeners by event name, with a way to drop them all at a scene change.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class EventObserver {
  public:
    void addListener(const std::string& event, std::function<void()> listener);
    // Calls every listener of the event, in the order they were added.
    void notify(const std::string& event);
    void clearAllListeners() { listeners_.clear(); }
    std::size_t listenerCount(const std::string& event) const;

  private:
    std::map<std::string, std::vector<std::function<void()>>> listeners_;
};

} // namespace platform

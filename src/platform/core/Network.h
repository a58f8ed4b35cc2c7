#pragma once
// Whether the network can be reached. The desktop build has no carrier: it
// reports a local network unless told otherwise (fault injection, tests).
#include <optional>

namespace platform {

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Network {
  public:
    Reachability reachability() const {
        return override_.value_or(Reachability::ReachableViaLocalAreaNetwork);
    }
    // Forces the answer (for example, no network at all).
    void setOverride(std::optional<Reachability> value) { override_ = value; }

  private:
    std::optional<Reachability> override_;
};

} // namespace platform

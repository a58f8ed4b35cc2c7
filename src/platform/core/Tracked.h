#pragma once
// Base of everything a weak handle can point at (scene objects, components).
// Each live instance owns a slot in one table; the slot's generation changes
// when the instance dies, so stale handles read empty instead of dangling.
#include <cstdint>

namespace platform {

// Identity of a tracked instance: slot plus the generation it was given.
struct TrackedId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    friend bool operator==(TrackedId, TrackedId) = default;
};

class Tracked {
  public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    // This instance's identity, valid until it dies.
    TrackedId trackedId() const { return id_; }

    // The live instance with that identity, or nullptr (main thread only).
    static Tracked* lookup(TrackedId id);

  private:
    TrackedId id_;
};

} // namespace platform

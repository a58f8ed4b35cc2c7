#pragma once
// A weak, generation-checked handle to a scene object or component. It reads
// empty once its target has been destroyed (at the end of the frame in which
// destroy was requested), so it can be kept anywhere without dangling.
#include "platform/core/Tracked.h"

#include <type_traits>

namespace platform {

template <typename T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // A handle to a live instance (or an empty one for nullptr).
    Ref(T* target) : id_(target ? static_cast<const Tracked*>(target)->trackedId() : TrackedId{}) {}
    Ref(T& target) : Ref(&target) {}
    // A handle to a base class of the target.
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    // The target, or nullptr once it is gone.
    T* get() const { return static_cast<T*>(Tracked::lookup(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // The same target seen as another type, empty when it is not one.
    template <typename U> Ref<U> as() const { return Ref<U>(dynamic_cast<U*>(get())); }
    void reset() { id_ = {}; }
    TrackedId id() const { return id_; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

  private:
    TrackedId id_;
};

} // namespace platform

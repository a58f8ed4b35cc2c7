#pragma once
// Trigger contacts between boxes. Stepped by the engine in fixed steps of game
// time, so nothing touches while time stands still. Every overlapping pair of
// active boxes is a contact, whether or not either object has a Rigidbody2D:
// the game only has trigger boxes, never solid ones. A contact that ends
// because a box was disabled or its object deactivated reports an exit; one
// whose box was destroyed ends silently.
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider2D.h"

#include <cstdint>
#include <vector>

namespace platform {

class Engine;

class Physics2D {
  public:
    // Adds a Physics2D to engine, stepped at each of the engine's physics steps.
    static Physics2D& install(Engine& engine);

    // Takes part in contacts from the next step on (BoxCollider2D::awake calls it).
    void add(BoxCollider2D& collider);
    // Recomputes every overlap and reports the contacts that began or ended.
    void step();
    // Pairs of boxes touching after the last step.
    std::size_t contactCount() const { return contacts_.size(); }

  private:
    struct Member {
        Ref<BoxCollider2D> collider;
        std::uint64_t serial;
    };
    // Smaller serial first, so each pair has one spelling and contacts sort by it.
    struct Contact {
        std::uint64_t first;
        std::uint64_t second;
        Ref<BoxCollider2D> a;
        Ref<BoxCollider2D> b;
        friend bool operator<(const Contact& x, const Contact& y) {
            return x.first != y.first ? x.first < y.first : x.second < y.second;
        }
    };
    struct Placed {
        WorldBox box;
        std::size_t member;
    };

    // Every overlapping pair now, sorted, into `found`.
    void overlaps(std::vector<Contact>& found);

    std::vector<Member> members_;
    std::vector<Contact> contacts_;
    std::uint64_t nextSerial_ = 1;
    // Reused from step to step so a step allocates nothing once warm.
    std::vector<Placed> placed_;
    std::vector<Contact> now_, ended_, began_;
};

} // namespace platform

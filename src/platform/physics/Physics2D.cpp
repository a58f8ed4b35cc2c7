#include "platform/physics/Physics2D.h"

#include "platform/engine/Engine.h"

#include <algorithm>
#include <array>
#include <span>

namespace platform {
namespace {

enum class Edge { Enter, Exit };

// Every component of self's object hears of the contact; the list is copied
// first because a callback may add components, and each target is checked
// because a callback may remove them.
void report(Edge edge, const Ref<BoxCollider2D>& self, const Ref<BoxCollider2D>& other) {
    // Objects have a handful of components: those fit on the stack, so a contact allocates nothing.
    constexpr std::size_t INLINE_LISTENERS = 8;
    std::array<Ref<Component>, INLINE_LISTENERS> inlineListeners;
    std::vector<Ref<Component>> moreListeners;
    const auto& components = self->object().components();
    std::span<Ref<Component>> listeners;
    if (components.size() <= INLINE_LISTENERS) {
        for (std::size_t i = 0; i < components.size(); ++i)
            inlineListeners[i] = Ref<Component>(components[i].get());
        listeners = std::span(inlineListeners.data(), components.size());
    } else {
        for (const auto& component : components)
            moreListeners.emplace_back(component.get());
        listeners = moreListeners;
    }
    for (const Ref<Component>& listener : listeners) {
        Component* component = listener.get();
        BoxCollider2D* otherBox = other.get();
        if (!component || !otherBox)
            continue;
        if (edge == Edge::Enter)
            component->onTriggerEnter(*otherBox);
        else
            component->onTriggerExit(*otherBox);
    }
}

// A contact with a destroyed box is dropped without a word to either side.
void reportBoth(Edge edge, const Ref<BoxCollider2D>& a, const Ref<BoxCollider2D>& b) {
    if (!a || !b)
        return;
    report(edge, a, b);
    if (a && b)
        report(edge, b, a);
}

} // namespace

Physics2D& Physics2D::install(Engine& engine) {
    Physics2D& physics = engine.emplaceService<Physics2D>();
    engine.onPhase(FramePhase::PhysicsStep, [&physics] { physics.step(); });
    return physics;
}

void Physics2D::add(BoxCollider2D& collider) {
    members_.push_back({Ref<BoxCollider2D>(collider), nextSerial_++});
}

void Physics2D::overlaps(std::vector<Contact>& found) {
    std::erase_if(members_, [](const Member& m) { return !m.collider; });
    placed_.clear();
    for (std::size_t i = 0; i < members_.size(); ++i) {
        const BoxCollider2D& collider = *members_[i].collider;
        if (collider.isActiveAndEnabled())
            placed_.push_back({collider.worldBox(), i});
    }
    // Sweep along x: only boxes whose x ranges meet need the full test.
    std::sort(placed_.begin(), placed_.end(),
              [](const Placed& p, const Placed& q) { return p.box.min.x < q.box.min.x; });
    found.clear();
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        for (std::size_t j = i + 1; j < placed_.size() && placed_[j].box.min.x < placed_[i].box.max.x; ++j) {
            if (!placed_[i].box.overlaps(placed_[j].box))
                continue;
            const Member* a = &members_[placed_[i].member];
            const Member* b = &members_[placed_[j].member];
            if (b->serial < a->serial)
                std::swap(a, b);
            found.push_back({a->serial, b->serial, a->collider, b->collider});
        }
    }
    std::sort(found.begin(), found.end());
}

void Physics2D::step() {
    // The lists are members so that a step of unchanged contacts allocates nothing.
    overlaps(now_);
    ended_.clear();
    std::set_difference(contacts_.begin(), contacts_.end(), now_.begin(), now_.end(),
                        std::back_inserter(ended_));
    began_.clear();
    std::set_difference(now_.begin(), now_.end(), contacts_.begin(), contacts_.end(),
                        std::back_inserter(began_));
    // Stored before any callback runs: a callback that changes the scene is
    // seen by the next step, never half-way through this one.
    std::swap(contacts_, now_);
    for (const Contact& contact : ended_)
        reportBoth(Edge::Exit, contact.a, contact.b);
    for (const Contact& contact : began_)
        reportBoth(Edge::Enter, contact.a, contact.b);
}

} // namespace platform

/*
 * Keeps the table behind weak handles: construction takes a freed slot or appends one, destruction
 * raises the slot's generation and frees it, and lookup accepts an id only while the generations
 * match.
 */
#include "platform/core/Tracked.h"

#include <vector>

namespace platform {
namespace {
struct Slot {
    Tracked* instance = nullptr;
    std::uint32_t generation = 1;
};
// Slot 0 is never used, so a default TrackedId always reads empty.
std::vector<Slot>& slots() {
    static std::vector<Slot> table(1);
    return table;
}
std::vector<std::uint32_t>& freeSlots() {
    static std::vector<std::uint32_t> list;
    return list;
}
} // namespace

Tracked::Tracked() {
    auto& table = slots();
    std::uint32_t index;
    if (!freeSlots().empty()) {
        index = freeSlots().back();
        freeSlots().pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.size());
        table.push_back({});
    }
    table[index].instance = this;
    id_ = {index, table[index].generation};
}

Tracked::~Tracked() {
    auto& slot = slots()[id_.slot];
    slot.instance = nullptr;
    // If slot 5 goes from generation 1 to 2, a handle {5, 1} still reads null after another
    // instance takes the slot.
    ++slot.generation;
    freeSlots().push_back(id_.slot);
}

Tracked* Tracked::lookup(TrackedId id) {
    const auto& table = slots();
    if (id.slot == 0 || id.slot >= table.size())
        return nullptr;
    const Slot& slot = table[id.slot];
    return slot.generation == id.generation ? slot.instance : nullptr;
}

} // namespace platform

#pragma once
// Two small records, one inside the other, with a member of every kind the
// record readers map: what the JSON reader tests read and write.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/JsonText.h"

namespace demo {
// Records as a saved-data issue would describe them.
struct Item {
    std::string name;
    std::int32_t count = 0;
    bool operator==(const Item&) const = default;
};
struct Save {
    bool flag = false;
    std::int32_t coin = 7;
    std::int64_t big = 0;
    float speed = 1.5f;
    double ratio = 0;
    std::string name = "anon";
    std::vector<Item> items;
    std::vector<std::int32_t> ids;
    std::vector<platform::Json> raw;
    Item best;
    bool operator==(const Save&) const = default;
};
template <class F> void describe(F& f, Item& r) {
    f("name", r.name);
    f("count", r.count);
}
template <class F> void describe(F& f, Save& r) {
    f("flag", r.flag);
    f("coin", r.coin);
    f("big", r.big);
    f("speed", r.speed);
    f("ratio", r.ratio);
    f("name", r.name);
    f("items", r.items);
    f("ids", r.ids);
    f("raw", r.raw);
    f("best", r.best);
}
} // namespace demo

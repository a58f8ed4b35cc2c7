#pragma once
// One id and its text name, as authored in the names table.

#include <cstdint>
#include <string>

struct TextNameEntry {
    std::int32_t id = 0;
    std::string textName;
};

// Authored members of TextNameEntry, in field order.
template <class Fields> void describe(Fields& f, TextNameEntry& r) {
    f("id", r.id);
    f("textName", r.textName);
}

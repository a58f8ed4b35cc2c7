#pragma once
// One id and its text name, as authored in the names table.
#include "state/RecordMember.h"

#include <cstdint>
#include <string>

struct TextNameEntry {
    std::int32_t id = 0;
    std::string textName;

    // Authored fields.
    static constexpr auto members() {
        using records::member;
        return std::tuple{member("id", &TextNameEntry::id), member("textName", &TextNameEntry::textName)};
    }
};

#pragma once
// Story identity, values 1 to 21: the tutorial, three character stories, six
// weeks, one story per added mode and the shared entry ForAll.
#include <cstdint>

enum class ID_STORY : std::int32_t {
    None = 0,
    Tutorial = 1,
    Week_1 = 5,
    Week_2 = 6,
    Week_3 = 7,
    Week_4 = 8,
    Week_5 = 9,
    Week_6 = 10,
    // Shared entry; its text name forms the dialogue frame picture address.
    ForAll = 21,
};
